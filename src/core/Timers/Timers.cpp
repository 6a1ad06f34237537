/*
 * Keeps a list of waits and a queue of actions, and works through both in the update: actions
 * first, then waits in the order they were added, then the time events. A wait ends once its
 * finish time has come and its condition, if it has one, holds. Its promise is then resolved,
 * which runs the callbacks inside the pass. A mutex guards the queue of actions, while the list of
 * waits has no lock.
 */
#include "core/Timers/Timers.h"

#include "engine/scene/World.h"

namespace Vorlen::inline Core {

VORLEN_COMPONENT(Timers);

namespace {

constexpr float ShortestFrame = 0.001f;

Handle<Timers> instance;

double Now(bool unscaledTime) {
    return unscaledTime ? Time::Real() : Time::Scaled();
}

}  // namespace

ITimers& Timers::Instance() {
    return *instance;
}

void Timers::OnCreate() {
    instance = this;
}

IPromise<> Timers::AddWait(float seconds, bool unscaledTime, std::function<void(float)> progress) {
    // With zero seconds nothing is left at the first visit, which ends the wait without reaching
    // the division by the duration.
    awaiters.push_back({.duration = seconds,
                        .finishTime = Now(unscaledTime) + seconds,
                        .unscaledTime = unscaledTime,
                        .progressCallback = std::move(progress)});
    return awaiters.back().resolver;
}

IPromise<> Timers::AddCondition(const Object* owner, std::function<bool()> condition) {
    // Due at once, so the condition is tried from the first visit on.
    awaiters.push_back({.finishTime = Time::Real(),
                        .unscaledTime = true,
                        .additionalCondition = std::move(condition),
                        .conditionOwner = Watch(owner)});
    return awaiters.back().resolver;
}

IPromise<> Timers::WaitOneFrame() {
    // Time alone is not enough: a slow frame outlasts the shortest one.
    const IPromise<> wait = AddCondition(this, [asked = Time::Frame()] { return Time::Frame() > asked; });
    // The entry just added is at the back. Asked in frame 10, the wait needs frame 11 or later and
    // 0.001 seconds of real time.
    awaiters.back().finishTime += ShortestFrame;
    return wait;
}

void Timers::AddAction(std::function<void()> action) {
    const std::lock_guard lock(actionsMutex);
    mainThreadActionsQueue.push_back(std::move(action));
}

void Timers::OnUpdate() {
    RunActions();

    // The next entry is looked up after each visit, so that waits which the visit adds are reached too. A restart
    // destroys the timers from inside a visit.
    std::optional<Awaiters::iterator> lastKept;
    while (IsAlive()) {
        // If A is kept and B ends, B is erased and the step on from A gives C.
        const auto entry = lastKept ? std::next(*lastKept) : awaiters.begin();
        if (entry == awaiters.end()) break;
        if (Visit(entry) == Outcome::Kept) lastKept = entry;
    }
    if (!IsAlive()) return;

    OnTimeUpdate.Raise(static_cast<float>(Time::Scaled()));
    OnTimeUnscaledUpdate.Raise(static_cast<float>(Time::Real()));
}

void Timers::RunActions() {
    // Recursive, since an action may queue another on this thread; that one runs in this same
    // loop.
    const std::lock_guard lock(actionsMutex);
    while (IsAlive() && !mainThreadActionsQueue.empty()) {
        // Taken off the queue before the call, so an action that throws is not run again.
        const std::function<void()> action = std::move(mainThreadActionsQueue.front());
        mainThreadActionsQueue.pop_front();
        World::Current().NoteWork();
        action();
    }
}

Timers::Outcome Timers::Visit(Awaiters::iterator entry) {
    const double left = entry->finishTime - Now(entry->unscaledTime);
    if (left > 0) {
        // Of 4 seconds with 1 left, this reports 1 - 1 / 4 = 0.75.
        if (entry->progressCallback) entry->progressCallback(Clamp01(static_cast<float>(1 - left / entry->duration)));
        return Outcome::Kept;
    }

    if (entry->additionalCondition) {
        // The promise of such a wait is neither resolved nor rejected.
        if (!entry->conditionOwner.IsAlive()) {
            awaiters.erase(entry);
            return Outcome::Removed;
        }
        try {
            if (!entry->additionalCondition()) return Outcome::Kept;
        } catch (...) {
            // Left in the list, it would starve every wait behind it.
            awaiters.erase(entry);
            throw;
        }
    }

    // Moved out and erased first: the callbacks may throw or destroy the timers, and the local
    // entry outlives both.
    const Awaiter ended = std::move(*entry);
    awaiters.erase(entry);
    World::Current().NoteWork();
    if (ended.progressCallback) ended.progressCallback(1);
    ended.resolver.Resolve();
    return Outcome::Removed;
}

}  // namespace Vorlen::inline Core
