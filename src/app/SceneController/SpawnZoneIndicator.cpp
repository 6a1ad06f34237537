/*
 * Keeps the zone's object on the x that the battle tracker reports for the left side, and swaps
 * its material on request.
 */
#include "app/SceneController/SpawnZoneIndicator.h"

#include "core/Services.h"

namespace Vorlen::App {

VORLEN_COMPONENT(SpawnZoneIndicator);

void SpawnZoneIndicator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("followSpeed", followSpeed);
    fields.Required("zoneRenderer", zoneRenderer);
    fields.Required("zoneMaterialActive", zoneMaterialActive);
    fields.Required("zoneMaterialInactive", zoneMaterialInactive);
}

void SpawnZoneIndicator::OnCreate() {
    tracker = &Services::BattleTracker();
    // Placed directly, so the first frames show no glide from elsewhere.
    GetObject().SetPosition(DeployLine());
}

void SpawnZoneIndicator::OnUpdate() {
    if (!tracker) return;
    // Covers a share of what remains: speed 1 and a 0.02 s frame close 2% of the gap.
    GetObject().SetPosition(
        Lerp(GetObject().Position(), DeployLine(), followSpeed * static_cast<float>(Time::Delta())));
}

Vector3 SpawnZoneIndicator::DeployLine() const {
    return Vector3(tracker->GetSpawnZoneIndicatorPositionX(Factions::Left), 0, 0);
}

void SpawnZoneIndicator::SetVisible(bool isVisible) {
    // Hiding only changes the material; the renderer stays on.
    zoneRenderer->SetMaterial(isVisible ? zoneMaterialActive : zoneMaterialInactive);
}

}  // namespace Vorlen::App
