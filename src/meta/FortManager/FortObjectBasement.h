#pragma once

#include "meta/FortManager/BuildZoneChecker.h"
#include "meta/FortManager/FortObjectRestrictionZone.h"

namespace Vorlen::Meta {

/// A building's footprint. It decides whether the building may stand where it is, and shows the answer.
class FortObjectBasement final : public Component {
public:
    void Init(FortObjectRestrictionZone& restrictionZone);
    void Init(SceneObject& buildingRoot, const Unit& unit);

    /// The build zone counts only for the selected building.
    bool PositionIsValid() const;

    void SetVisible(bool visible);
    void SetLayer(Layer layer) { basementCollider->GetObject().SetLayer(layer); }
    void SetSelected(bool isSelected);
    void ForceValidMaterial() { SetMaterials(true); }
    /// On the ground, in the world.
    BoxShape Shape() const { return std::get<BoxShape>(basementCollider->WorldShape()); }

    void Describe(Fields& fields) override;

private:
    struct CollisionIndicator {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<const Material> materialOk;
        std::shared_ptr<const Material> materialError;

        void Describe(Fields& fields);
    };

    void OnUpdate() override;
    void PlanMaterialUpdate() { materialUpdatePlanned = true; }
    void UpdateMaterials();
    void SetMaterials(bool valid);

    std::vector<CollisionIndicator> collisionIndicators;
    Handle<CollisionDetector> collisionDetector;
    Handle<BuildZoneChecker> buildZoneChecker;
    Handle<BoxCollider> basementCollider;
    Handle<SceneObject> basementGraphics;
    Handle<SceneObject> selectionIndicator;

    bool inited = false;
    bool selected = false;
    bool materialUpdatePlanned = true;
};

}  // namespace Vorlen::Meta
