/*
 * Draws a circle as straight segments through the caller's line drawer, finding each corner by
 * turning a radius about the forward axis and then tilting it to the normal.
 */
#include "core/Helpers/DebugShapeHelper.h"

#include "engine/base/Quaternion.h"

namespace Vorlen::inline Core::DebugShapeHelper {

void DrawCircle(Vector3 center, float radius, Vector3 normal, Color color, float step, const LineDrawer& drawLine) {
    const Vector3 first = GetPos(center, normal, radius, 0);
    Vector3 previous = first;
    for (float theta = step; theta < 2 * Pi; theta += step) {
        const Vector3 next = GetPos(center, normal, radius, theta);
        drawLine(previous, next, color);
        previous = next;
    }
    // Closes the gap that the step leaves: a step of 2 ends at 6 radians, about 0.28 short of a
    // full turn.
    drawLine(previous, first, color);
}

Vector3 GetPos(Vector3 center, Vector3 normal, float radius, float theta) {
    const Vector3 flat = Rotation::AngleAxis(theta * RadiansToDegrees, Axis::Forward) * Vector3(radius, 0, 0);
    return center + Rotation::Look(normal) * flat;
}

}  // namespace Vorlen::inline Core::DebugShapeHelper
