#pragma once

#include <functional>
#include <memory>
#include <vector>

// The root of every component; handlers receive the one that sent the event.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// A component belongs to its owner, which frees it: a form frees its
// controls and menus, last made first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    // Once it, or an owner of it, has begun to free what it owns. No handler
    // runs for it from then on: what it would reach may be gone already.
    bool BeingDestroyed() const { return beingDestroyed_; }

protected:
    // Frees the owned components now, before the owner takes down what they
    // stand on; from the start, they and the owner are being destroyed.
    void DestroyComponents();

private:
    void MarkBeingDestroyed();

    std::vector<std::unique_ptr<TComponent>> components_;
    bool beingDestroyed_ = false;
};
