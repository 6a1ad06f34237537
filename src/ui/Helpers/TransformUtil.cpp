/*
 * Converts a world point to a screen pixel, then to an offset from the centre in the parent's
 * units: pixel 1440 of 1920 gives 0.25, or 200 in a parent 800 wide.
 */
#include "ui/Helpers/TransformUtil.h"

namespace Vorlen::inline Core::TransformUtil {

void SetPosition(const Camera& camera, Vector3 inWorldPosition, const RectTransform& parent, RectTransform& element) {
    const Vector3 point = camera.WorldToScreenPoint(inWorldPosition);
    element.SetAnchoredPosition(point.z > 0 ? (Vector2(point) / camera.PixelSize() - 0.5f) * parent.Size()
                                            : Vector2(std::numeric_limits<float>::max()));
}

}  // namespace Vorlen::inline Core::TransformUtil
