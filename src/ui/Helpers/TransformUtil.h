#pragma once

#include "core/Helpers/TransformUtil.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace Vorlen::inline Core::TransformUtil {

/// Places an element that is anchored at the centre of a full-screen parent over a point of the world. It is parked far
/// outside the screen when the point is behind the camera.
void SetPosition(const Camera& camera, Vector3 inWorldPosition, const RectTransform& parent, RectTransform& element);

}  // namespace Vorlen::inline Core::TransformUtil
