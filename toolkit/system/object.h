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

protected:
    // Frees the owned components now, before the owner takes down what they stand on.
    void DestroyComponents();

private:
    std::vector<std::unique_ptr<TComponent>> components_;
};
