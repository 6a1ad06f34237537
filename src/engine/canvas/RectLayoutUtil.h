#pragma once

#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

namespace RectLayoutUtil {

/// Moves `child` under `parent` and stretches it over all of it.
void SnapToParent(RectTransform& child, RectTransform& parent);

/// Makes it exactly fill the space between its anchors.
void FitToAnchors(RectTransform& element);

}  // namespace RectLayoutUtil

}  // namespace Vorlen::inline Engine
