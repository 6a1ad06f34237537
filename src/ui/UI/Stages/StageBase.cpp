/*
 * Gives a stage its own camera and swaps it with the scene: enabling the stage hides the scene and
 * camera controllers, and disabling it shows them again.
 */
#include "ui/UI/Stages/StageBase.h"

#include "core/Services.h"
#include "engine/render/Camera.h"

namespace Vorlen::UI {

void StageBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("camera", camera);
}

Vector2 StageBase::WorldToScreenPoint(Vector3 worldPoint) const {
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

SceneObject& StageBase::CameraObject() const {
    return camera->GetObject();
}

void StageBase::OnEnable() {
    // Looked up at each enabling, and possibly null, in which case only the camera controller is
    // hidden.
    sceneController = Services::FindSceneController();
    cameraController = &Services::CameraController();
    if (sceneController) sceneController->Hide();
    cameraController->Hide();
}

void StageBase::OnDisable() {
    if (sceneController) sceneController->Show();
    if (cameraController) cameraController->Show();
}

}  // namespace Vorlen::UI
