/*
 * Keeps the subscribers in a shared snapshot that a raise walks without holding the lock, so
 * subscribers may add, remove or raise again meanwhile. Changes go through `Edit`, which replaces
 * the snapshot instead of altering it while a walk is under way. A running raise therefore still
 * sees the list it began with.
 */
#include "engine/base/Event.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Vorlen::inline Engine {

struct SubscriberList::Snapshot {
    std::vector<Subscriber> subscribers;
    std::atomic<int> raises = 0;  ///< Walks of a list that any thread may touch.

    void CallEach(const void* arguments) const {
        for (const Subscriber& subscriber : subscribers) {
            // Asked just before each call, since an earlier subscriber may have destroyed this
            // owner.
            if (subscriber.owner.IsAlive()) subscriber.call(subscriber, arguments);
        }
    }
};

SubscriberList::SubscriberList(Threads threads) : oneThread(threads == Threads::One) {}

SubscriberList::~SubscriberList() = default;

/// Edits the list in place, or a copy of it while a raise is walking it.
template <class Change>
void SubscriberList::Edit(Change change) {
    std::unique_lock lock(mutex, std::defer_lock);
    if (!oneThread) lock.lock();
    const auto walked = [&](const Snapshot& snapshot) {
        // On one thread, a second holder of the snapshot means a raise. Otherwise the counter
        // tells: acquire pairs with the release in `Walk`, so at zero the finished walks have done
        // their reading before the list changes.
        return oneThread ? current.use_count() > 1 : snapshot.raises.load(std::memory_order_acquire) > 0;
    };
    if (!current || walked(*current)) {
        auto copy = std::make_shared<Snapshot>();
        if (current) {
            // Copying a vector does not carry its spare room along, so what `Reserve` made is
            // asked for again.
            copy->subscribers.reserve(current->subscribers.capacity());
            copy->subscribers = current->subscribers;
        }
        current = std::move(copy);
    }
    auto& subscribers = current->subscribers;
    // Dead owners are cleared out only here, as a raise merely skips them.
    std::erase_if(subscribers, [](const Subscriber& each) { return !each.owner.IsAlive(); });
    change(subscribers);
    empty.store(subscribers.empty(), std::memory_order_relaxed);
}

uint64_t SubscriberList::Add(Subscriber subscriber) {
    uint64_t id = 0;
    Edit([&](auto& subscribers) {
        // Ids start at 1, so the id 0 of an empty `Subscription` matches nothing.
        id = subscriber.id = ++lastId;
        subscribers.push_back(std::move(subscriber));
    });
    return id;
}

void SubscriberList::RemoveLast(const Object* owner, const MethodBytes& method) {
    if (IsEmpty()) return;
    Edit([&](auto& subscribers) {
        const auto last = std::find_if(subscribers.rbegin(), subscribers.rend(), [&](const Subscriber& each) {
            return each.owner.Target() == owner && each.method == method;
        });
        // A reverse iterator's base lies one past its element, hence the step: for a match at
        // index 1 of 3, this erases `begin() + 1`.
        if (last != subscribers.rend()) subscribers.erase(std::next(last).base());
    });
}

void SubscriberList::RemoveById(uint64_t id) {
    if (IsEmpty()) return;
    Edit([&](auto& subscribers) { std::erase_if(subscribers, [&](const Subscriber& each) { return each.id == id; }); });
}

void SubscriberList::RemoveAll(const Object* owner) {
    if (IsEmpty()) return;
    Edit([&](auto& subscribers) {
        std::erase_if(subscribers, [&](const Subscriber& each) { return each.owner.Target() == owner; });
    });
}

void SubscriberList::Clear() {
    if (IsEmpty()) return;
    Edit([](auto& subscribers) { subscribers.clear(); });
}

void SubscriberList::Reserve(size_t count) {
    Edit([&](auto& subscribers) { subscribers.reserve(count); });
}

void SubscriberList::Raise(const void* arguments) const {
    // A subscriber may destroy the event, so the walk holds the snapshot and touches nothing else. On the list's own
    // thread, that it is held is what tells an edit to copy it.
    if (oneThread) {
        // `current` is null until the first edit, but `Event::Raise` returns before this while the
        // list is empty.
        const std::shared_ptr<const Snapshot> held = current;
        return held->CallEach(arguments);
    }
    struct Walk {
        std::shared_ptr<Snapshot> snapshot;
        ~Walk() { snapshot->raises.fetch_sub(1, std::memory_order_release); }
    };
    const Walk walk = [this] {
        const std::lock_guard lock(mutex);
        // Counted under the lock, so no raise can slip in between an edit's check and its change.
        // The `Walk` is built directly as the result, so its destructor counts down once.
        current->raises.fetch_add(1, std::memory_order_relaxed);
        return Walk{current};
    }();
    walk.snapshot->CallEach(arguments);
}

void Subscription::Cancel() {
    // Emptying `list` first makes a second call do nothing.
    if (const auto source = std::exchange(list, {}).lock()) source->RemoveById(id);
}

void Subscriptions::operator+=(Subscription subscription) {
    subscriptions.push_back(std::move(subscription));
}

void Subscriptions::Cancel() {
    for (Subscription& subscription : subscriptions) subscription.Cancel();
    subscriptions.clear();
}

}  // namespace Vorlen::inline Engine
