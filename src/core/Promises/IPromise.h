#pragma once

#include <functional>

#include "core/Promises/BaseDeferred.h"
#include "core/Promises/Callback.h"

namespace Vorlen::inline Core {

template <class... T>
class IPromise;

/// A handle on work that ends later; empty by default. A callback is a closure or a method of its owner, and is
/// skipped once that owner is gone. It runs inside the call that settles the promise, or at once if that has happened.
template <>
class IPromise<> {
public:
    IPromise() = default;

    explicit operator bool() const { return static_cast<bool>(state); }
    bool IsPending() const { return state->CurrentState() == BaseDeferred::States::Pending; }
    bool IsResolved() const { return state->CurrentState() == BaseDeferred::States::Resolved; }
    bool IsRejected() const { return state->CurrentState() == BaseDeferred::States::Rejected; }

    template <class Owner, class Function>
    IPromise Done(Owner* owner, Function callback) const {
        return Add(RunOn::Done, owner, [=](const BaseDeferred&) mutable { CallBack(owner, callback); });
    }

    /// The callback takes a `const Failure&`, or nothing.
    template <class Owner, class Function>
    IPromise Fail(Owner* owner, Function callback) const {
        return Add(RunOn::Fail, owner,
                   [=](const BaseDeferred& settled) mutable { CallBack(owner, callback, settled.RejectReason()); });
    }

    template <class Owner, class Function>
    IPromise Always(Owner* owner, Function callback) const {
        return Add(RunOn::Always, owner, [=](const BaseDeferred&) mutable { CallBack(owner, callback); });
    }

    /// Starts `next` once this resolves, and follows the promise that it returns. A failure skips `next` and is passed
    /// on; if `next` throws, the new promise stays pending.
    template <class Owner, class Function>
    IPromise Then(Owner* owner, Function next) const {
        return Chain(owner, [=]() mutable -> IPromise { return CallBack(owner, next); });
    }

protected:
    using RunOn = BaseDeferred::RunOn;

    template <class Run>
    IPromise Add(RunOn outcome, const Object* owner, Run run) const {
        IPromise self = *this;  // A callback that runs at once may overwrite this handle.
        BaseDeferred& target = *state;
        target.Add(outcome, owner, new Stored<Run>(std::move(run)));
        return self;
    }

    BaseDeferred::Reference state;

private:
    template <class Closure>
    struct Stored final : BaseDeferred::Callback {
        explicit Stored(Closure&& closure) : closure(std::move(closure)) {}
        void Run(const BaseDeferred& settled) override { closure(settled); }

        Closure closure;
    };

    IPromise Chain(const Object* owner, std::function<IPromise()> next) const;
};

/// A promise with results. A `Done` callback takes all of them, as constant references, or none.
template <class... T>
class IPromise : public IPromise<> {
public:
    template <class Owner, class Function>
    IPromise Done(Owner* owner, Function callback) const {
        IPromise self = *this;
        Add(RunOn::Done, owner, [=](const BaseDeferred& settled) mutable {
            std::apply([&](const T&... results) { CallBack(owner, callback, results...); },
                       *static_cast<const DeferredState<T...>&>(settled).results);
        });
        return self;
    }

    template <class Owner, class Function>
    IPromise Fail(Owner* owner, Function callback) const {
        IPromise self = *this;
        IPromise<>::Fail(owner, std::move(callback));
        return self;
    }
};

}  // namespace Vorlen::inline Core
