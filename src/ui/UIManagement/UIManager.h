#pragma once

#include "core/Interfaces/IUIManager.h"
#include "engine/canvas/Canvas.h"
#include "ui/UIManagement/ErrorMessagePanel.h"
#include "ui/UIManagement/WindowCover.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// Keeps the stack of requested windows and works out from it what is seen. Shows and hides run one after another, with
/// input blocked meanwhile.
class UIManager final : public Component, public IUIManager {
public:
    void Describe(Fields& fields) override;

    void Init(IEventSystemControl& control) override;
    void ListenToServer(IServerAPIClient& serverAPI) override;
    IPromise<> NotifyAboutNewGameMode(GameMode newGameMode) override;

    IUIManager& ClearStack() override;
    /// Removes the topmost request for that window, if there is one, and refreshes.
    IPromise<> StackingHide(const WindowType& type);
    BaseWindow* GetExistingWindow(const WindowType& type) const;

    void IsPointHandledByUI(Vector2 screenPosition, bool& handlesClick, bool& handlesDrag) override;
    bool IsFullscreenWindowShown() const override;
    const WindowType* GetActiveWindowType() const override;

    IPromise<bool> ShowErrorMessage(ErrorType type, const std::string& message, const std::string& buttonActionText,
                                    const std::string& processMessage, const std::string& cancelButtonText) override;
    void HideErrorMessage(ErrorType type) override;

private:
    struct WindowStackItem {
        const WindowType* type;
        IWindow::InitAction initAction;
        bool opening = false;  ///< It was asked to be shown, and its window has yet to get this data.
    };

    struct CreatedWindow {
        const WindowType* type;
        Handle<BaseWindow> window;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    IWindow* WarmUpWindow(const WindowType& type) override;
    void AddWindowToStack(const WindowType& type, IWindow::InitAction initAction) override;
    IPromise<IWindow*> ShowWindow(const WindowType& type, IWindow::InitAction initAction) override;
    bool HasWindow(const WindowType& type) const override { return GetExistingWindow(type) != nullptr; }

    /// Null, with an error logged, when there is no template for it.
    BaseWindow* GetOrCreateWindowInstance(const WindowType& type);
    IPromise<> RefreshStackVisibility();
    BackgroundType TakeVisibleItems();
    void ShowVisibleItems();
    void HideTheRest();
    void OnWindowCoverClick();
    void HandleEscapeButton();
    void WaitingForResponseStateValueChanged(bool waiting);

    Handle<SceneObject> windowsParent;
    Handle<WindowCover> windowCover;
    Handle<Canvas> canvas;
    Handle<SceneObject> serverBusyIndicator;
    Handle<ErrorMessagePanel> criticalErrorPanel;

    Handle<IEventSystemControl> eventSystemControl;
    std::vector<WindowStackItem> windowsStack;  ///< The top comes first.
    std::vector<CreatedWindow> windows;
    StepChain transitionQueue;
    std::optional<ErrorType> lastShownErrorType;
    BackgroundType lastBackground = BackgroundType::None;  ///< The one that the last refresh asked for.

    // Reused by every refresh.
    std::vector<WindowStackItem> visibleItems;
    std::vector<IPromise<>> transitions;
    std::vector<SceneObject*> visibleObjects;
    std::vector<CanvasHit> hits;
};

}  // namespace Vorlen::UI
