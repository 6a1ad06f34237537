#pragma once

#include "core/Interfaces/IWindow.h"
#include "ui/Helpers/StepChain.h"
#include "ui/UIManagement/WindowType.h"

namespace Vorlen::UI {

VORLEN_ENUM(WindowEventType, int32_t, OnLoad, OnShowing, OnShown, OnHiding, OnHidden, OnUnload);

/// The frame of every screen, on the root of its template. The window manager drives it; a window overrides the hooks,
/// none of which needs its base called. A show and a hide are each a row of steps, one frame apart, and wait for each
/// other. See docs/interface.md.
class BaseWindow : public Component, public IWindow {
public:
    struct NoData {};

    /// Raised just before the hook of the same name.
    Event<WindowEventType> OnWindowEvent;

    /// From the request for a show until the request for a hide.
    bool Shown() const { return shown; }
    bool Initialized() const final { return initialized; }

    /// Closes the window through the stack.
    IPromise<> StackingHide() { return closeWindowRequest(); }
    /// Holds the next hide back by at least that many real seconds.
    void SetOneTimeCloseDelay(float closeWindowDelay);

    /// Once, when the window has been made and is still hidden. This is the place to wire clicks.
    void OnLoad() override {}
    void OnWindowCoverClick() override {}
    void HandleEscapeButton() override { StackingHide(); }

    // For the window manager.

    void Init(NoData) {}
    void InitFromUIManager(std::function<IPromise<>()> closeRequest) final;
    IPromise<> ShowFromUIManager(bool thisWindowIsFirst, InitAction initAction) final;
    IPromise<> HideFromUIManager() final;
    IPromise<> SmoothDestroy() final;
    SceneObject* GetWindowRootTransform() final { return unloaded ? nullptr : &GetObject(); }
    void Unload();

protected:
    /// Before `OnShowing`, when the show brings data; a window that is merely uncovered gets none.
    virtual void OnInit() {}
    virtual void OnShowing() {}
    virtual void OnShown() {}
    /// In place of all three above, when data comes for a window that is shown.
    virtual void OnSetInitDataWhileVisible() {}
    /// After every refresh of the stack that finds it on top.
    virtual void OnFocused() {}
    virtual void OnHiding() {}
    virtual void OnHidden() {}
    /// At a restart or at the end, the services are going too; ask for none.
    virtual void OnUnload() {}

    /// These end before `OnHiding`: `whileShown += event.Add(this, ...)`.
    Subscriptions whileShown;

private:
    void OnDestroy() final;

    void AfterAFrame(std::function<void()> step);
    void Animate(bool show);
    void Notify(WindowEventType event, void (BaseWindow::*hook)());

    StepChain actionsGate;
    std::function<IPromise<>()> closeWindowRequest;
    float oneTimeCloseDelay = 0;
    bool initialized = false;
    bool shown = false;
    bool unloaded = false;
};

/// A window that is given a `T` when it is stacked.
template <class T>
class BaseWindowWith : public BaseWindow {
public:
    using InitData = T;

    void Init(T data) { initData = std::move(data); }

protected:
    T initData{};
};

}  // namespace Vorlen::UI
