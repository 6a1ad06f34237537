#include "engine/base/Event.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Vorlen::inline Engine {

namespace {

struct Snapshot {
    std::vector<SubscriberList::Subscriber> subscribers;
    std::atomic<int> raises = 0;  ///< Walks of a list that any thread may touch.
};

void CallEach(const Snapshot& snapshot, const void* arguments) {
    for (const SubscriberList::Subscriber& subscriber : snapshot.subscribers) {
        if (subscriber.owner.IsAlive()) subscriber.call(subscriber, arguments);
    }
}

}  // namespace

struct SubscriberList::State {
    std::mutex mutex;
    std::shared_ptr<Snapshot> current;
    uint64_t lastId = 0;
};

SubscriberList::SubscriberList(Threads threads)
    : state(std::make_unique<State>()), oneThread(threads == Threads::One) {}

SubscriberList::~SubscriberList() = default;

/// Edits the list in place, or a copy of it while a raise is walking it.
template <class Change>
void SubscriberList::Edit(Change change) {
    std::unique_lock lock(state->mutex, std::defer_lock);
    if (!oneThread) lock.lock();
    const auto walked = [&](const Snapshot& snapshot) {
        return oneThread ? state->current.use_count() > 1 : snapshot.raises.load(std::memory_order_acquire) > 0;
    };
    if (!state->current || walked(*state->current)) {
        auto copy = std::make_shared<Snapshot>();
        if (state->current) {
            copy->subscribers.reserve(state->current->subscribers.capacity());
            copy->subscribers = state->current->subscribers;
        }
        state->current = std::move(copy);
    }
    auto& subscribers = state->current->subscribers;
    std::erase_if(subscribers, [](const Subscriber& each) { return !each.owner.IsAlive(); });
    change(subscribers);
    empty.store(subscribers.empty(), std::memory_order_relaxed);
}

uint64_t SubscriberList::Add(Subscriber subscriber) {
    uint64_t id = 0;
    Edit([&](auto& subscribers) {
        id = subscriber.id = ++state->lastId;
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
        const std::shared_ptr<const Snapshot> held = state->current;
        return CallEach(*held, arguments);
    }
    struct Walk {
        std::shared_ptr<Snapshot> snapshot;
        ~Walk() { snapshot->raises.fetch_sub(1, std::memory_order_release); }
    };
    const Walk walk = [this] {
        const std::lock_guard lock(state->mutex);
        state->current->raises.fetch_add(1, std::memory_order_relaxed);
        return Walk{state->current};
    }();
    CallEach(*walk.snapshot, arguments);
}

void Subscription::Cancel() {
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
