#pragma once

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/ISceneController.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class Camera;
}

namespace Vorlen::UI {

/// A small set with its own camera, which takes the place of the scene for as long as it is active.
class StageBase : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 WorldToScreenPoint(Vector3 worldPoint) const;

protected:
    SceneObject& CameraObject() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Camera> camera;

    // What it hid. Either may be gone by the time that the stage goes.
    Handle<ISceneController> sceneController;
    Handle<ICameraController> cameraController;
};

}  // namespace Vorlen::UI
