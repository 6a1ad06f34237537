#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Event.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {
class Camera;
}

namespace Vorlen::inline Core {

class ICameraControlHandler;

/// The game's camera, which looks down at a point on the ground.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    Event<> OnCameraViewChanged;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void CenterOn(Vector3 focusPosition) = 0;
    /// A duration of 0 stands for the default.
    virtual void PlayCenterOn(Vector3 focusPosition, bool fast, bool canBeInterrupted, float duration) = 0;
    virtual void SetBounds(const Bounds& bounds) = 0;
    /// Back to the limits that it started with, at rest.
    virtual void Reset() = 0;

    virtual ICameraControlHandler& GetControlHandler() = 0;
    virtual Camera* GetGameCameraInstance() = 0;

    virtual Vector3 ScreenToGroundOffset(Vector2 from, Vector2 to) = 0;
    virtual Vector3 ScreenToGroundPosition(Vector2 screenPosition) = 0;
    virtual Vector3 GetWorldPositionInScreenCenter() = 0;
    virtual Vector2 WorldToScreenPoint(Vector3 position) = 0;
};

}  // namespace Vorlen::inline Core
