#pragma once

#include "engine/scene/SceneObject.h"

namespace Vorlen::inline Core::TransformUtil {

/// Moves the child under the parent, at its origin, unturned and unscaled.
void SnapToParent(SceneObject& child, SceneObject& parent);

/// The children leave the parent at once, and are destroyed when the frame ends.
void ClearChilds(SceneObject& parent);

}  // namespace Vorlen::inline Core::TransformUtil
