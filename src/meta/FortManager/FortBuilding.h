#pragma once

#include "engine/render/MeshRenderer.h"

namespace Vorlen::Meta {

class FortObjectWrapper;

/// The ground that a building acts on, shown while it is selected.
class FortBuildingActionZone final : public Component {
public:
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    void SetLayer(Layer layer) { GetObject().SetLayer(layer); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::shared_ptr<const Material> actionZoneMaterial;
    Handle<MeshRenderer> renderer;
};

/// Makes a building's view fit to stand in the fort.
class FortBuilding final : public Component {
public:
    void Init(FortObjectWrapper& wrapper);

    Vector3 HudPosition() const { return hudMarker->Position(); }
    Vector3 GetUpgradeIndicatorPosition() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<SceneObject> hudMarker;
    Handle<FortBuildingActionZone> actionZone;
    Handle<SceneObject> upgradeIndicatorPoint;
};

}  // namespace Vorlen::Meta
