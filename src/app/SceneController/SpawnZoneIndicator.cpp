#include "app/SceneController/SpawnZoneIndicator.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"

namespace Vorlen::App {

VORLEN_COMPONENT(SpawnZoneIndicator);

namespace {

Vector3 DeployLine() {
    return Vector3(Services::BattleTracker().GetSpawnZoneIndicatorPositionX(Factions::Left), 0, 0);
}

}  // namespace

void SpawnZoneIndicator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("followSpeed", followSpeed);
    fields.Required("zoneRenderer", zoneRenderer);
    fields.Required("zoneMaterialActive", zoneMaterialActive);
    fields.Required("zoneMaterialInactive", zoneMaterialInactive);
}

void SpawnZoneIndicator::OnCreate() {
    GetObject().SetPosition(DeployLine());
}

void SpawnZoneIndicator::OnUpdate() {
    // The scene outlasts its battle by a few frames, and must not have a new tracker made.
    if (Services::CurrentGameMode() == GameMode::Meta) return;
    GetObject().SetPosition(Lerp(GetObject().Position(), DeployLine(), followSpeed * static_cast<float>(Time::Delta())));
}

void SpawnZoneIndicator::SetVisible(bool isVisible) {
    zoneRenderer->SetMaterial(isVisible ? zoneMaterialActive : zoneMaterialInactive);
}

}  // namespace Vorlen::App
