/*
 * Places objects under a parent and empties a parent of its children.
 */
#include "core/Helpers/TransformUtil.h"

namespace Vorlen::inline Core::TransformUtil {

void SnapToParent(SceneObject& child, SceneObject& parent) {
    child.SetParent(&parent, Keep::LocalPose);
    child.SetLocalPosition({});
    child.SetLocalRotation({});
    child.SetLocalScale(Vector3(1));
}

void ClearChilds(SceneObject& parent) {
    while (!parent.Children().empty()) {
        SceneObject* const child = parent.Children().front();
        // Destruction waits for the frame's end, so without this detaching the list would never
        // shrink and the loop would not end.
        child->SetParent(nullptr);
        child->Destroy();
    }
}

}  // namespace Vorlen::inline Core::TransformUtil
