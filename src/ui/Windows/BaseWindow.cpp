/*
 * Carries a window from loading to destruction. Showing and hiding append their steps to
 * actionsGate, which runs them in order, and return the promise of its end. The shown flag flips
 * at the request itself, so it can be ahead of what is on screen while steps are still waiting.
 * Unload closes the life of the window, whether it is reached through SmoothDestroy or OnDestroy.
 */
#include "ui/Windows/BaseWindow.h"

#include "core/Timers/Timers.h"
#include "engine/scene/GetOrAddComponent.h"
#include "ui/Helpers/WindowAnimator.h"

namespace Vorlen::UI {

void BaseWindow::InitFromUIManager(std::function<IPromise<>()> closeRequest) {
    closeWindowRequest = std::move(closeRequest);
    GetOrAddComponent<WindowAnimator>(GetObject());
    GetObject().SetActive(false);
    // Raises only the event; the OnLoad hook is not called from here.
    OnWindowEvent.Raise(WindowEventType::OnLoad);
}

void BaseWindow::SetOneTimeCloseDelay(float closeWindowDelay) {
    // The longest request wins: 2 followed by 1 stays 2.
    oneTimeCloseDelay = std::max(oneTimeCloseDelay, closeWindowDelay);
}

IPromise<> BaseWindow::ShowFromUIManager(bool thisWindowIsFirst, InitAction initAction) {
    // A repeated show queues nothing. New data goes in at once, even if steps of the first show
    // are still waiting, and OnInit and OnShowing are not queued again.
    if (std::exchange(shown, true)) {
        Log::Guard([&] {
            if (initAction) {
                initAction(*this);
                OnSetInitDataWhileVisible();
            }
            if (thisWindowIsFirst) OnFocused();
        });
        return actionsGate.End();
    }

    const bool hasData = static_cast<bool>(initAction);
    GetObject().SetActive(true);
    // The data goes in first because OnInit and OnShowing, queued further down, may read it. The
    // action is captured by copy, as this call returns before the step runs.
    AfterAFrame([this, initAction] {
        if (initAction) initAction(*this);
    });
    // A later show without data leaves the flag as it was.
    AfterAFrame([this, hasData] { initialized |= hasData; });
    AfterAFrame([this, hasData] {
        if (hasData) OnInit();
    });
    AfterAFrame([this] { Notify(WindowEventType::OnShowing, &BaseWindow::OnShowing); });
    AfterAFrame([this] { GetObject().SetActive(true); });
    Animate(true);
    AfterAFrame([this] { Notify(WindowEventType::OnShown, &BaseWindow::OnShown); });
    AfterAFrame([this, thisWindowIsFirst] {
        if (thisWindowIsFirst) OnFocused();
    });
    return actionsGate.End();
}

IPromise<> BaseWindow::HideFromUIManager() {
    if (!std::exchange(shown, false)) return actionsGate.End();

    GetObject().SetActive(true);
    AfterAFrame([this] { GetObject().SetActive(true); });
    actionsGate.Append([this] {
        // The delay is read when this step runs, so a request made after the hide was queued can
        // still count. Resetting it keeps it from slowing the next hide.
        return Timers::Instance().WaitUnscaled(oneTimeCloseDelay).Done(this, [this] { oneTimeCloseDelay = 0; });
    });
    AfterAFrame([this] {
        whileShown.Cancel();
        Notify(WindowEventType::OnHiding, &BaseWindow::OnHiding);
    });
    Animate(false);
    AfterAFrame([this] { GetObject().SetActive(false); });
    AfterAFrame([this] { Notify(WindowEventType::OnHidden, &BaseWindow::OnHidden); });
    return actionsGate.End();
}

IPromise<> BaseWindow::SmoothDestroy() {
    if (!IsAlive()) return Deferred<>::Resolved();
    return HideFromUIManager().Always(this, [this] {
        // Unloading first lets OnDestroy find the flag set, so it neither warns nor repeats the
        // hook.
        Unload();
        GetObject().Destroy();
    });
}

void BaseWindow::Unload() {
    if (!std::exchange(unloaded, true))
        Log::Guard([this] { Notify(WindowEventType::OnUnload, &BaseWindow::OnUnload); });
}

void BaseWindow::OnDestroy() {
    if (!unloaded) Log::Warning("windows is destroying externally without unloading using UI manager");
    Unload();
}

void BaseWindow::AfterAFrame(std::function<void()> step) {
    actionsGate.Append([] { return Timers::Instance().WaitOneFrame(); });
    // The window may be destroyed while the step waits. The handle then tests false and the step
    // is skipped, but the chain still moves on.
    actionsGate.Append([window = Handle(this), step = std::move(step)] {
        if (window) step();
        return Deferred<>::Resolved();
    });
}

void BaseWindow::Animate(bool show) {
    actionsGate.Append([] { return Timers::Instance().WaitOneFrame(); });
    actionsGate.Append([this, show] {
        auto& animator = GetOrAddComponent<WindowAnimator>(GetObject());
        // The animator's promise is handed to the chain, so the steps that follow wait for the
        // animation to end.
        return show ? animator.Show() : animator.Hide();
    });
}

void BaseWindow::Notify(WindowEventType event, void (BaseWindow::*hook)()) {
    OnWindowEvent.Raise(event);
    (this->*hook)();
}

}  // namespace Vorlen::UI
