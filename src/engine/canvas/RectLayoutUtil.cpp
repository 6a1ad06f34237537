/*
 * Hangs one rectangle under another and stretches it to fill the parent, by resetting its pose and
 * anchors and then clearing the offset and size delta between them.
 */
#include "engine/canvas/RectLayoutUtil.h"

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

}  // namespace Vorlen::inline Engine
