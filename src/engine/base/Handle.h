#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Object.h"

namespace Vorlen::inline Engine {

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference that reads as empty once its target is destroyed. `T` is an `Object`, or an interface that one
/// implements. Going through an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), watch(dynamic_cast<const Object*>(target)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return watch.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!watch.IsAlive()) ThrowEmptyHandle();
        return *target;
    }

    explicit operator bool() const { return watch.IsAlive(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    Object* AsObject() const { return watch.Target(); }

private:
    T* target = nullptr;
    Watch watch;
};

}  // namespace Vorlen::inline Engine
