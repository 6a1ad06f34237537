#pragma once

#include "core/Promises/IPromise.h"

namespace Vorlen::inline Core {

/// Turns the frame loop into promises. Waits that are due in one frame end in the order they were asked for; none is
/// ever rejected. Only `WaitForMainThread` may be called from another thread.
class ITimers {
public:
    virtual ~ITimers() = default;

    virtual IPromise<> WaitOneFrame() = 0;

    /// In game time, which a pause stops.
    IPromise<> Wait(float seconds) { return AddWait(seconds, false, {}); }
    /// In real time.
    IPromise<> WaitUnscaled(float seconds) { return AddWait(seconds, true, {}); }

    /// `progress` is given a share from 0 to 1 in each frame, and 1 just before the wait ends.
    template <class Owner, class Function>
    IPromise<> Wait(float seconds, Owner* owner, Function progress) {
        return AddWait(seconds, false, Bind<float>(owner, std::move(progress)));
    }
    template <class Owner, class Function>
    IPromise<> WaitUnscaled(float seconds, Owner* owner, Function progress) {
        return AddWait(seconds, true, Bind<float>(owner, std::move(progress)));
    }

    /// Asks `condition` once per frame. The wait is dropped, unsettled, if its owner goes or the condition throws.
    template <class Owner, class Function>
    IPromise<> WaitForTrue(Owner* owner, Function condition) {
        return AddCondition(owner, [=]() mutable -> bool { return CallBack(owner, condition); });
    }

    /// Runs `action` at the start of the timers' next pass.
    template <class Owner, class Function>
    void WaitForMainThread(Owner* owner, Function action) {
        AddAction(Bind<>(owner, std::move(action)));
    }

private:
    template <class... Args, class Owner, class Function>
    static std::function<void(Args...)> Bind(Owner* owner, Function function) {
        return [=, watch = Watch(owner)](Args... arguments) mutable {
            if (watch.IsAlive()) CallBack(owner, function, arguments...);
        };
    }

    virtual IPromise<> AddWait(float seconds, bool unscaledTime, std::function<void(float)> progress) = 0;
    virtual IPromise<> AddCondition(const Object* owner, std::function<bool()> condition) = 0;
    virtual void AddAction(std::function<void()> action) = 0;
};

}  // namespace Vorlen::inline Core
