#pragma once

#include <atomic>
#include <memory>

namespace Vorlen::inline Engine {

class Object;

/// Tells whether an object is still there, without keeping it.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Object* object);

    /// Null once the object is destroyed.
    Object* Target() const { return life ? life->load(std::memory_order_relaxed) : nullptr; }
    bool IsAlive() const { return Target() != nullptr; }

private:
    std::shared_ptr<const std::atomic<Object*>> life;
};

/// The base of everything that owns callbacks or is the target of a `Handle`. A copy is a new object: it inherits
/// neither.
class Object {
public:
    Object() : life(std::make_shared<std::atomic<Object*>>(this)) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return life->load(std::memory_order_relaxed) != nullptr; }

    /// The owner of callbacks that touch only process-wide state.
    static Object* Process() {
        static Object* const process = new Object;
        return process;
    }

protected:
    /// Ends the object's life ahead of its memory.
    void Expire() { life->store(nullptr, std::memory_order_relaxed); }

private:
    friend class Watch;

    std::shared_ptr<std::atomic<Object*>> life;
};

inline Watch::Watch(const Object* object) {
    if (object) life = object->life;
}

}  // namespace Vorlen::inline Engine
