/*
 * Prepares a building's view for the fort: materials are applied on creation, and Init later hands
 * the action zone, if there is one, to the wrapper.
 */
#include "meta/FortManager/FortBuilding.h"

#include "engine/render/Material.h"
#include "meta/Art/PickMaterialByFaction.h"
#include "meta/FortManager/FortObjectWrapper.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortBuildingActionZone);
VORLEN_COMPONENT(FortBuilding);

void FortBuildingActionZone::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("actionZoneMaterial", actionZoneMaterial);
    fields.Add("renderer", renderer);
}

void FortBuildingActionZone::OnCreate() {
    // The zone starts hidden and needs a later SetVisible(true) to appear.
    SetVisible(false);
    if (renderer && actionZoneMaterial) renderer->SetMaterial(actionZoneMaterial);
}

void FortBuilding::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("hudMarker", hudMarker);
    fields.Add("actionZone", actionZone);
    fields.Add("upgradeIndicatorPoint", upgradeIndicatorPoint);
}

void FortBuilding::OnCreate() {
    // Every view with this component gets the materials of the Left faction.
    PickMaterialByFactionHelper::Apply(GetObject(), Factions::Left);
}

void FortBuilding::Init(FortObjectWrapper& wrapper) {
    if (actionZone) wrapper.RegisterActionZone(*actionZone);
}

Vector3 FortBuilding::GetUpgradeIndicatorPosition() const {
    // Without a point of its own for the indicator, the building's position serves.
    return (upgradeIndicatorPoint ? *upgradeIndicatorPoint : GetObject()).Position();
}

}  // namespace Vorlen::Meta
