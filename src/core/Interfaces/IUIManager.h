#pragma once

#include <string>

#include "core/Interfaces/ErrorType.h"
#include "core/Interfaces/IWindow.h"
#include "core/Promises/Deferred.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/base/Event.h"
#include "engine/base/Vector.h"

namespace Vorlen::UI {
struct WindowType;
}

namespace Vorlen::inline Core {

class IEventSystemControl;
class IServerAPIClient;

/// The stack of windows. A window class `T` gives its descriptor as `static const UI::WindowType& Type()`, and takes
/// its data through `Init`. It exists at most once: made on first use, and kept until its game mode ends.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    Event<> OnStackChanged;

    virtual void Init(IEventSystemControl& eventSytemControl) = 0;
    /// From now on, a waiting request shows the busy indicator and blocks input.
    virtual void ListenToServer(IServerAPIClient& serverAPI) = 0;
    /// Destroys the windows that don't belong to the mode.
    virtual IPromise<> NotifyAboutNewGameMode(GameMode newGameMode) = 0;

    /// Makes the window, hidden. Null when it can't be made.
    template <class T>
    T* WarmUp() {
        return dynamic_cast<T*>(WarmUpWindow(T::Type()));
    }

    /// These change the stack at once; what is shown follows at the next show or hide.
    virtual IUIManager& ClearStack() = 0;
    template <class T, class... D>
    IUIManager& AddToStack(D... initData) {
        AddWindowToStack(T::Type(), InitWith<T>(std::move(initData)...));
        return *this;
    }

    /// Resolves once the window is shown on top.
    template <class T, class... D>
    IPromise<T*> StackingShow(D... initData) {
        const auto shown = Deferred<T*>::GetFromPool();
        ShowWindow(T::Type(), InitWith<T>(std::move(initData)...))
            .Done(Object::Process(), [shown](IWindow* window) { shown.Resolve(dynamic_cast<T*>(window)); })
            .Fail(Object::Process(), [shown](const Failure& failure) { shown.Reject(failure); });
        return shown;
    }

    /// True for any window that has been made, shown or not.
    template <class T>
    bool HasWindowInStack() const {
        return HasWindow(T::Type());
    }

    virtual void IsPointHandledByUI(Vector2 screenPosition, bool& handlesClick, bool& handlesDrag) = 0;
    virtual bool IsFullscreenWindowShown() const = 0;
    /// Null for an empty stack.
    virtual const UI::WindowType* GetActiveWindowType() const = 0;

    /// Resolves with true for the action button. Nothing replaces a critical error: the answer is then false, at once.
    virtual IPromise<bool> ShowErrorMessage(ErrorType type, const std::string& message,
                                            const std::string& buttonActionText, const std::string& processMessage,
                                            const std::string& cancelButtonText) = 0;
    virtual void HideErrorMessage(ErrorType type) = 0;

private:
    template <class T, class... D>
    static IWindow::InitAction InitWith(D... initData) {
        return [=](IWindow& window) { dynamic_cast<T&>(window).Init({initData...}); };
    }

    virtual IWindow* WarmUpWindow(const UI::WindowType& type) = 0;
    virtual void AddWindowToStack(const UI::WindowType& type, IWindow::InitAction initAction) = 0;
    virtual IPromise<IWindow*> ShowWindow(const UI::WindowType& type, IWindow::InitAction initAction) = 0;
    virtual bool HasWindow(const UI::WindowType& type) const = 0;
};

}  // namespace Vorlen::inline Core
