#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

/// The camera as the fingers drive it.
class ICameraControlHandler {
public:
    virtual ~ICameraControlHandler() = default;

    virtual void HandleZoom(Vector2 zoomCenter, float zoomDelta) = 0;
    virtual void HandlePan(Vector2 from, Vector2 to) = 0;
    virtual void HandleRotate(Vector2 rotateCenter, float rotateAngle) = 0;
    /// False while the camera is locked or already held.
    virtual bool TryGrabControl() = 0;
    virtual void ReleaseControl() = 0;
    virtual Ray GetRay(Vector2 screenPosition) = 0;
};

}  // namespace Vorlen::inline Core
