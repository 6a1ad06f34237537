#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Core::DebugShapeHelper {

using LineDrawer = std::function<void(Vector3 from, Vector3 to, Color color)>;

/// Angles are in radians; `step` must be positive.
void DrawCircle(Vector3 center, float radius, Vector3 normal, Color color, float step, const LineDrawer& drawLine);
Vector3 GetPos(Vector3 center, Vector3 normal, float radius, float theta);

}  // namespace Vorlen::inline Core::DebugShapeHelper
