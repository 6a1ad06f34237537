#pragma once

#include <deque>
#include <list>
#include <mutex>

#include "core/Interfaces/ITimers.h"
#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {

/// The timer service, which lives on the root's object. Its waits and actions are dropped with it.
class Timers final : public Component, public ITimers {
public:
    /// The one created last. Throws when it is gone.
    static ITimers& Instance();

    IPromise<> WaitOneFrame() override;

    /// Raised at the end of each pass, with the game time and the real time.
    Event<float> OnTimeUpdate;
    Event<float> OnTimeUnscaledUpdate;

private:
    struct Awaiter {
        double duration = 0;
        double finishTime = 0;
        bool unscaledTime = false;
        std::function<bool()> additionalCondition;
        Watch conditionOwner;
        std::function<void(float)> progressCallback;
        Deferred<> resolver = Deferred<>::GetFromPool();
    };
    /// A list, so that the entry being run stays put while its callbacks add more.
    using Awaiters = std::list<Awaiter>;
    enum class Outcome { Kept, Removed };

    void OnCreate() override;
    void OnUpdate() override;

    IPromise<> AddWait(float seconds, bool unscaledTime, std::function<void(float)> progress) override;
    IPromise<> AddCondition(const Object* owner, std::function<bool()> condition) override;
    void AddAction(std::function<void()> action) override;

    void RunActions();
    Outcome Visit(Awaiters::iterator entry);

    Awaiters awaiters;
    std::recursive_mutex actionsMutex;
    std::deque<std::function<void()>> mainThreadActionsQueue;
};

}  // namespace Vorlen::inline Core
