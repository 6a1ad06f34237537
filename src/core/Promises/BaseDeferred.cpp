/*
 * Runs the life of a pooled deferred. Counted references hold it, callbacks gather while it is
 * pending, and settling runs the list that matches the outcome. When the last reference goes, the
 * state is wiped and the object returns to its pool. A callback whose owner has gone is skipped.
 */
#include "core/Promises/BaseDeferred.h"

#include <stdexcept>

#include "core/Promises/DeferredPool.h"
#include "engine/base/Format.h"

namespace Vorlen::inline Core {

namespace {

constexpr size_t InitialCallbackRoom = 10;

}  // namespace

BaseDeferred::Reference::Reference(BaseDeferred* target) : target(target) {
    if (target) target->holders.fetch_add(1, std::memory_order_relaxed);
}

BaseDeferred::Reference& BaseDeferred::Reference::operator=(Reference other) noexcept {
    std::swap(target, other.target);
    return *this;
}

BaseDeferred::Reference::~Reference() {
    // The release half publishes this holder's writes; the acquire half lets the last holder see
    // them all before it wipes the state.
    if (target && target->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) target->Recycle();
}

BaseDeferred& BaseDeferred::Reference::operator*() const {
    if (!target) throw std::logic_error("The promise is empty");
    return *target;
}

BaseDeferred::BaseDeferred() {
    doneCallbacks.reserve(InitialCallbackRoom);
    failCallbacks.reserve(InitialCallbackRoom);
}

BaseDeferred::~BaseDeferred() = default;

void BaseDeferred::Add(RunOn outcome, const Object* owner, Callback* callback) {
    // Ownership is taken first, so a callback that is dropped, or a push that throws, still frees
    // it. An Always callback sits in both lists through this one shared pointer.
    const std::shared_ptr<Callback> added(callback);
    added->owner = Watch(owner);
    const bool onDone = outcome != RunOn::Fail;
    const bool onFail = outcome != RunOn::Done;

    if (currentState == States::Pending) {
        if (onDone) doneCallbacks.push_back(added);
        if (onFail) failCallbacks.push_back(added);
    } else if ((currentState == States::Resolved ? onDone : onFail) && added->owner.IsAlive()) {
        const Reference whileRunning(this);
        added->Run(*this);
    }
}

void BaseDeferred::RequirePending() const {
    if (currentState != States::Pending) throw std::logic_error("The deferred is already settled");
}

void BaseDeferred::Resolve() {
    if (currentState != States::Pending) throw std::logic_error(Format("CurrentState == {0}", currentState));
    Settle(States::Resolved, doneCallbacks);
}

void BaseDeferred::Reject(Failure failure) {
    RequirePending();
    rejectReason = std::move(failure);
    Settle(States::Rejected, failCallbacks);
}

void BaseDeferred::Settle(States outcome, const Callbacks& callbacks) {
    // A callback may let go of the last outside reference. Without this one, the deferred would be
    // reset and its lists cleared in the middle of the loop.
    const Reference whileRunning(this);
    currentState = outcome;
    // The lists can't grow any more: a callback added from here on runs at once.
    for (const auto& callback : callbacks) {
        if (callback->owner.IsAlive()) callback->Run(*this);
    }
    ClearCallbacks();
}

void BaseDeferred::ClearCallbacks() {
    doneCallbacks.clear();
    failCallbacks.clear();
}

void BaseDeferred::Reset() {
    ClearCallbacks();
    rejectReason = {};
    currentState = States::Pending;
}

/// Dropping one deferred's callbacks can release the next of a chain. Those wait in a list, so that a chain of any
/// length is released without recursion.
void BaseDeferred::Recycle() {
    thread_local BaseDeferred* waiting = nullptr;
    thread_local bool recycling = false;

    nextToRecycle = std::exchange(waiting, this);
    // If A's callback holds B and B's holds C, resetting A queues B and returns here; the outer
    // loop then resets B, which queues C.
    if (std::exchange(recycling, true)) return;
    while (waiting) {
        // Unlinked before the reset, since the reset can push more deferreds onto the list.
        BaseDeferred* const released = std::exchange(waiting, waiting->nextToRecycle);
        released->Reset();
        released->pool->Return(released);
    }
    recycling = false;
}

}  // namespace Vorlen::inline Core
