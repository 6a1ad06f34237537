#pragma once

#include "core/Interfaces/IDragHandler.h"
#include "core/Interfaces/IPointerDownUpHandler.h"
#include "engine/scene/Component.h"

namespace Vorlen::Meta {

/// A grip on the selected building. It lights up under a finger, and its look does not turn with the building.
class FortObjectHandle : public Component, public IDragHandler, public IPointerDownUpHandler {
public:
    void Init() { SetGraphics(false); }
    void SetGraphics(bool highlighted);
    void HideGizmos();
    /// Switches the whole object, with its collider.
    void SetEnabled(bool enable);

    void PointerDown(Vector2) override { SetGraphics(true); }
    void PointerUp() override { SetGraphics(false); }

    void Describe(Fields& fields) override;

protected:
    Handle<SceneObject> movablePivot;

private:
    void OnLateUpdate() override { graphics->SetWorldRotation({}); }

    Handle<SceneObject> graphics;
    Handle<SceneObject> graphicsSwitcherIdle;
    Handle<SceneObject> graphicsSwitcherSelected;
};

}  // namespace Vorlen::Meta
