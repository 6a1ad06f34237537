#include "engine/canvas/RectLayoutUtil.h"

#include "engine/render/Camera.h"

namespace Vorlen::inline Engine {

void RectLayoutUtil::SnapToParent(RectTransform& child, RectTransform& parent) {
    SceneObject& object = child.GetObject();
    object.SetParent(&parent.GetObject(), Keep::LocalPose);
    object.SetLocalRotation({});
    object.SetLocalScale(Vector3(1));
    child.SetAnchors({0, 0}, {1, 1});
    FitToAnchors(child);
}

void RectLayoutUtil::FitToAnchors(RectTransform& element) {
    element.SetSizeDelta({});
    element.SetAnchoredPosition({});
}

void TransformUtil::SetPosition(const Camera& camera, Vector3 inWorldPosition, const RectTransform& parent,
                                RectTransform& element) {
    const Vector3 point = camera.WorldToScreenPoint(inWorldPosition);
    element.SetAnchoredPosition(point.z > 0 ? (Vector2(point) / camera.PixelSize() - 0.5f) * parent.Size()
                                            : Vector2(std::numeric_limits<float>::max()));
}

}  // namespace Vorlen::inline Engine
