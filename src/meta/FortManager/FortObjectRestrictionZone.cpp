/*
 * Turns the collision state of a building's circle into a material and a validity flag. The
 * detector's changes and the component's own enabling and disabling lead to RefreshState, which
 * sets both together.
 */
#include "meta/FortManager/FortObjectRestrictionZone.h"

#include "data/SharedData/Config/Unit.h"
#include "engine/render/Material.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortObjectRestrictionZone);

void FortObjectRestrictionZone::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("collisionDetector", collisionDetector);
    fields.Required("zoneRenderer", zoneRenderer);
    fields.Required("materialOk", materialOk);
    fields.Required("materialError", materialError);
}

void FortObjectRestrictionZone::OnCreate() {
    collisionDetector->CollisionDetected().OnValueChanged.Add(this, &FortObjectRestrictionZone::RefreshState);
    // The subscription reports changes alone, so the starting state is read by hand.
    RefreshState();
}

void FortObjectRestrictionZone::Init(const Unit& unit) {
    radius = unit.restrictionZoneRadius;
    GetObject().SetLocalScale(Vector3(radius));
}

void FortObjectRestrictionZone::SetVisible(bool visible) {
    // Init must come first, as the radius is 0 until then and the call does nothing.
    if (radius > 0) GetObject().SetActive(visible);
}

void FortObjectRestrictionZone::RefreshState() {
    const bool inCollision = collisionDetector->CollisionDetected().Value();
    zoneRenderer->SetMaterial(inCollision ? materialError : materialOk);
    positionIsValid.Set(!inCollision && IsEnabled());
}

}  // namespace Vorlen::Meta
