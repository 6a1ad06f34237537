#pragma once

#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

class Camera;

namespace RectLayoutUtil {

/// Moves `child` under `parent` and stretches it over all of it.
void SnapToParent(RectTransform& child, RectTransform& parent);

/// Makes it exactly fill the space between its anchors.
void FitToAnchors(RectTransform& element);

}  // namespace RectLayoutUtil

namespace TransformUtil {

/// Places an element that is anchored at the centre of a full-screen parent over a point of the world. It is parked
/// far outside the screen when the point is behind the camera.
void SetPosition(const Camera& camera, Vector3 inWorldPosition, const RectTransform& parent, RectTransform& element);

}  // namespace TransformUtil

}  // namespace Vorlen::inline Engine
