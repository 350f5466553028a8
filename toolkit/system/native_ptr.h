#pragma once

#include <memory>
#include <utility>

// Owns what a platform puts behind a component: a type that the component's
// neutral header declares and only the platform defines. The platform makes
// it, and with it the means to free it, so that the component's destructor
// may be written once, where the type is never seen whole.
template <class Native>
class NativeDeleter {
public:
    NativeDeleter() = default;
    explicit NativeDeleter(void (*free)(Native*)) : free_(free) {}
    void operator()(Native* native) const { free_(native); }

private:
    void (*free_)(Native*) = nullptr;
};

template <class Native>
using NativePtr = std::unique_ptr<Native, NativeDeleter<Native>>;

// For the platform, where Native is whole.
template <class Native, class... Arguments>
NativePtr<Native> MakeNative(Arguments&&... arguments) {
    return NativePtr<Native>(new Native(std::forward<Arguments>(arguments)...),
                             NativeDeleter<Native>([](Native* native) { delete native; }));
}
