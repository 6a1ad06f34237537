/*
 * A window manager that opens nothing: queries answer false or null, and notices are over at once.
 */
#pragma once

#include "core/Interfaces/IUIManager.h"
#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Has no windows.
class NullUIManager : public Component, public IUIManager {
public:
    void Init(IEventSystemControl&) override {}
    void ListenToServer(IServerAPIClient&) override {}
    IPromise<> NotifyAboutNewGameMode(GameMode) override { return Deferred<>::Resolved(); }
    IUIManager& ClearStack() override { return *this; }
    // Leaves both flags as the caller set them, so they need a value beforehand.
    void IsPointHandledByUI(Vector2, bool&, bool&) override {}
    bool IsFullscreenWindowShown() const override { return {}; }
    const UI::WindowType* GetActiveWindowType() const override { return {}; }
    // Stays pending, so neither the action nor the cancel handler in Root::ShowErrorMessage runs.
    IPromise<bool> ShowErrorMessage(ErrorType, const std::string&, const std::string&, const std::string&,
                                    const std::string&) override {
        return Deferred<bool>::GetFromPool();
    }
    void HideErrorMessage(ErrorType) override {}
    // Null, as there is no window to prepare.
    IWindow* WarmUpWindow(const UI::WindowType&) override { return {}; }
    void AddWindowToStack(const UI::WindowType&, IWindow::InitAction) override {}
    // Pending rather than resolved with null, so no handler is given a missing window. The init
    // action is not run.
    IPromise<IWindow*> ShowWindow(const UI::WindowType&, IWindow::InitAction) override {
        return Deferred<IWindow*>::GetFromPool();
    }
    bool HasWindow(const UI::WindowType&) const override { return {}; }
};

}  // namespace Vorlen::App
