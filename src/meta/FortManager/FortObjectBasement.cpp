/*
 * Shows under a building whether it may stand where it is. The Init with the restriction zone has
 * to come first, because it makes sure of the zone checker that the second Init uses. Later
 * changes only plan a refresh, and the next update swaps the materials.
 */
#include "meta/FortManager/FortObjectBasement.h"

#include "data/SharedData/Config/Unit.h"
#include "engine/render/Material.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortObjectBasement);

void FortObjectBasement::CollisionIndicator::Describe(Fields& fields) {
    fields.Required("renderer", renderer);
    fields.Required("materialOk", materialOk);
    fields.Required("materialError", materialError);
}

void FortObjectBasement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("collisionIndicators", collisionIndicators);
    fields.Required("collisionDetector", collisionDetector);
    fields.Add("buildZoneChecker", buildZoneChecker);
    fields.Required("basementCollider", basementCollider);
    fields.Required("basementGraphics", basementGraphics);
    fields.Required("selectionIndicator", selectionIndicator);
}

void FortObjectBasement::Init(FortObjectRestrictionZone& restrictionZone) {
    if (!buildZoneChecker) buildZoneChecker = GetObject().AddComponent<BuildZoneChecker>();
    for (auto* watched : {&buildZoneChecker->PositionIsValid(), &collisionDetector->CollisionDetected(),
                          &restrictionZone.PositionIsValid()}) {
        watched->OnValueChanged.Add(this, &FortObjectBasement::PlanMaterialUpdate);
    }
}

void FortObjectBasement::Init(SceneObject& buildingRoot, const Unit& unit) {
    const Vector3 size{unit.gridObstacleWidth, 1, unit.gridObstacleDepth};
    // An obstacle 3 wide and 2 deep gives (3, 2) here, and (3, 1, 2) for the graphics and the
    // collider.
    buildZoneChecker->Init(buildingRoot, {size.x, size.z});
    basementGraphics->SetLocalScale(size);
    basementCollider->size = size;
    PlanMaterialUpdate();
    inited = true;
}

bool FortObjectBasement::PositionIsValid() const {
    if (collisionDetector->CollisionDetected().Value()) return false;
    // The build zone counts only while the building is selected. An overlap makes the position
    // invalid in either case.
    return !selected || buildZoneChecker->PositionIsValid().Value();
}

void FortObjectBasement::SetVisible(bool visible) {
    GetObject().SetActive(visible);
    // Refreshed at once, so the basement does not appear with outdated materials until the next
    // update.
    UpdateMaterials();
}

void FortObjectBasement::SetSelected(bool isSelected) {
    selected = isSelected;
    selectionIndicator->SetActive(selected);
    if (selected) buildZoneChecker->RefreshBuildZone();
}

void FortObjectBasement::OnUpdate() {
    // Several changes between two updates cost a single refresh, and none happens before the
    // second Init has set the sizes.
    if (inited && materialUpdatePlanned) UpdateMaterials();
}

void FortObjectBasement::UpdateMaterials() {
    SetMaterials(PositionIsValid());
    materialUpdatePlanned = false;
}

void FortObjectBasement::SetMaterials(bool valid) {
    for (const auto& indicator : collisionIndicators) {
        indicator.renderer->SetMaterial(valid ? indicator.materialOk : indicator.materialError);
    }
}

}  // namespace Vorlen::Meta
