#pragma once

#include <functional>

#include "core/Promises/IPromise.h"

namespace Vorlen::inline Engine {
class SceneObject;
}

namespace Vorlen::inline Core {

/// How the window manager drives a screen.
class IWindow {
public:
    virtual ~IWindow() = default;

    using InitAction = std::function<void(IWindow&)>;

    /// True from the first show that brought data.
    virtual bool Initialized() const = 0;
    virtual void OnLoad() = 0;
    virtual void InitFromUIManager(std::function<IPromise<>()> closeWindowRequest) = 0;
    /// `initAction` may be empty.
    virtual IPromise<> ShowFromUIManager(bool thisWindowIsFirst, InitAction initAction) = 0;
    virtual IPromise<> HideFromUIManager() = 0;
    virtual IPromise<> SmoothDestroy() = 0;
    virtual void OnWindowCoverClick() = 0;
    virtual void HandleEscapeButton() = 0;
    /// Null once the window is unloaded.
    virtual SceneObject* GetWindowRootTransform() = 0;
};

}  // namespace Vorlen::inline Core
