#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"

namespace Vorlen::inline Engine {

/// Who may touch an event: any thread, or only the one that raises it, as in a battle. An event of one thread takes no
/// lock and counts its raises without atomics.
enum class Threads { Any, One };

/// The subscriber list behind every `Event`. Unless it belongs to one thread, adding and removing are safe from any
/// thread.
class SubscriberList {
public:
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscriber {
        Watch owner;
        void* target = nullptr;  ///< The method's object, or the closure.
        MethodBytes method{};
        std::shared_ptr<void> closure;
        void (*call)(const Subscriber&, const void* arguments) = nullptr;
        uint64_t id = 0;
    };

    explicit SubscriberList(Threads threads);
    ~SubscriberList();

    uint64_t Add(Subscriber subscriber);
    void RemoveLast(const Object* owner, const MethodBytes& method);
    void RemoveById(uint64_t id);
    void RemoveAll(const Object* owner);
    void Clear();
    void Reserve(size_t count);

    bool IsEmpty() const { return empty.load(std::memory_order_relaxed); }
    void Raise(const void* arguments) const;

private:
    struct Snapshot;

    template <class Change>
    void Edit(Change change);

    // In the list itself, since every event of any thread makes its list at once.
    mutable std::mutex mutex;
    std::shared_ptr<Snapshot> current;
    uint64_t lastId = 0;
    std::atomic<bool> empty = true;
    const bool oneThread;
};

/// Names one subscription, to end it without reaching the event again. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriberList> list, uint64_t id) : list(std::move(list)), id(id) {}

    /// Does nothing when the event is gone.
    void Cancel();

private:
    std::weak_ptr<SubscriberList> list;
    uint64_t id = 0;
};

/// Subscriptions that end together, as when a window is hidden: `whileShown += event.Add(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Cancel();

private:
    std::vector<Subscription> subscriptions;
};

/// A multicast callback. A raise calls the subscribers that were there when it began, in the order they came, and
/// skips those whose owner is gone. A subscriber takes all of the arguments or none.
///
/// Most events of one thread never get a subscriber, so such an event makes its list when the first one comes. One
/// that any thread may touch has its list from the start, so that no two threads race to make it.
template <class... Args>
class Event {
public:
    Event() : Event(Threads::Any) {}
    explicit Event(Threads threads)
        : list(threads == Threads::Any ? std::make_shared<SubscriberList>(threads) : nullptr), threads(threads) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner, class Method, class Class>
    Subscription Add(Owner* owner, Method Class::*method) {
        auto call = [](const Subscriber& subscriber, const void* arguments) {
            Method Class::*stored;
            std::memcpy(&stored, subscriber.method.data(), sizeof stored);
            Call(arguments, stored, static_cast<Class*>(subscriber.target));
        };
        return Subscribe({Watch(owner), static_cast<Class*>(owner), BytesOf(method), nullptr, call});
    }

    template <class Closure>
    requires(!std::is_member_pointer_v<Closure>) Subscription Add(const Object* owner, Closure closure) {
        auto call = [](const Subscriber& subscriber, const void* arguments) {
            Call(arguments, *static_cast<Closure*>(subscriber.target));
        };
        auto stored = std::make_shared<Closure>(std::move(closure));
        return Subscribe({Watch(owner), stored.get(), {}, stored, call});
    }

    /// Removes the last subscription of this owner and method, if there is one.
    template <class Method, class Class>
    void Remove(const Object* owner, Method Class::*method) {
        if (list) list->RemoveLast(owner, BytesOf(method));
    }

    void RemoveAll(const Object* owner) {
        if (list) list->RemoveAll(owner);
    }
    void Clear() {
        if (list) list->Clear();
    }
    /// Makes room for that many subscribers, so that adding them allocates nothing.
    void Reserve(size_t count) { List().Reserve(count); }

    void Raise(const Args&... arguments) const {
        if (!list || list->IsEmpty()) return;
        const Arguments packed(arguments...);
        list->Raise(&packed);
    }

private:
    using Subscriber = SubscriberList::Subscriber;
    using Arguments = std::tuple<const Args&...>;

    template <class Function, class... Self>
    static void Call(const void* arguments, Function& function, Self... self) {
        if constexpr (std::is_invocable_v<Function&, Self..., const Args&...>) {
            std::apply([&](const Args&... each) { std::invoke(function, self..., each...); },
                       *static_cast<const Arguments*>(arguments));
        } else {
            std::invoke(function, self...);
        }
    }

    template <class Pointer>
    static SubscriberList::MethodBytes BytesOf(Pointer method) {
        static_assert(sizeof method == sizeof(SubscriberList::MethodBytes));
        SubscriberList::MethodBytes bytes;
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    SubscriberList& List() {
        if (!list) list = std::make_shared<SubscriberList>(threads);
        return *list;
    }

    Subscription Subscribe(Subscriber subscriber) {
        const uint64_t id = List().Add(std::move(subscriber));
        return {list, id};
    }

    std::shared_ptr<SubscriberList> list;
    const Threads threads;
};

}  // namespace Vorlen::inline Engine
