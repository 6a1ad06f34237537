/*
 * Binds a unit card to the battle: Init looks up the unit's configuration for the side and
 * subscribes to the player's energy and unit counter. From then on those changes refresh whether
 * the card can be afforded, while each update refreshes the unlock progress. Most other methods
 * rely on what Init has set.
 */
#include "battle/BattleManager/Spawners/CardUnitSpawner.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(CardUnitSpawner);

bool CardUnitSpawner::Init(const std::any& link) {
    const auto* newLink = std::any_cast<LinkToUnit>(&link);
    if (!newLink || *newLink == unitLink) return false;
    // Drops the callbacks of the former unit before its configuration is replaced. This stands
    // after the early return, so a repeated link keeps its subscriptions.
    toResources.Cancel();
    unitLink = *newLink;
    GetObject().SetName(unitLink.LinkedObjectId());
    gameSettings = Services::ConfigManager().GameSettings();
    battleTracker = &Services::BattleTracker();
    unitConfig = battleTracker->GetUnitConfig(faction, unitLink);
    if (!unitConfig) {
        Log::Error("cant find config for unit: {0}", unitLink);
        return false;
    }

    SetCanAfford(true);
    UpdateProgress();
    effectScale = 0;
    // The indicator shows the widest of the skills' radii: 2, 5 and 3 give 5, and a unit without
    // skills gives 0.
    for (const Skill* skill : unitConfig->skills) effectScale = std::max(effectScale, skill->rangeIndicatorRadius);

    IBattleResourceTracker& resources = battleTracker->PlayerResourceTracker();
    toResources += resources.EnergyAmount().OnValueChanged.Add(this, [this] {
        UpdateProgress();
        UpdateCanAfford();
    });
    toResources += resources.UnitsCounter().OnValueChanged.Add(this, &CardUnitSpawner::UpdateCanAfford);
    return true;
}

int32_t CardUnitSpawner::Cost() const {
    return unitConfig ? unitConfig->unit.spawnCost : 0;
}

std::shared_ptr<const Sprite> CardUnitSpawner::GetIcon() const {
    return unitConfig ? unitConfig->unit.cardIcon : nullptr;
}

bool CardUnitSpawner::CanSpawnAtPoint(Vector3 worldPosition) const {
    return unitConfig && battleTracker->CanSpawnUnitAtPoint(worldPosition, faction, unitLink);
}

void CardUnitSpawner::ShowSpawnIndicator(Vector3 worldPosition) {
    Services::SceneController().ShowSpawnIndicatorWorldPos(worldPosition, gameSettings->ui->unitDeployMarkerScale,
                                                           effectScale, CanSpawnAtPoint(worldPosition));
}

bool CardUnitSpawner::ApplyIfCan(Vector3 worldPosition) {
    if (!CanSpawnAtPoint(worldPosition)) return false;
    battleTracker->SpawnUnit(faction, unitLink, worldPosition, Rotation::Look(Axis::Right), true, false);
    return true;
}

void CardUnitSpawner::OnUpdate() {
    // Time moves on without an event, so progress is polled here, but only once a configuration
    // has been found.
    if (unitConfig && battleTracker) UpdateProgress();
}

void CardUnitSpawner::UpdateProgress() {
    const GameSettingsBattle& settings = *gameSettings->battle;
    const float unlockTime =
        settings.TicksToTime(battleTracker->PlayerResourceTracker().UnitsSpawnUnlockTick().Value());
    const float wait = unlockTime - battleTracker->BattleTimer().TimePassedFloat().Value();
    // With an unlock at 10 s, a cooldown of 4 s and the clock at 7 s, the wait is 3 s and progress
    // is 0.25. Once the unlock time has passed it is 1.
    SetProgress(wait <= 0 ? 1 : Clamp01(1 - wait / settings.TicksToTime(settings.unitsSpawnCooldownTicks)));
}

void CardUnitSpawner::UpdateCanAfford() {
    IBattleResourceTracker& resources = battleTracker->PlayerResourceTracker();
    // The whole squad must fit: counter values of 8 and 10 leave 2 slots, so a squad of 3 is
    // refused even with enough energy.
    const int freeSlots = resources.UnitsCounter().Value2() - resources.UnitsCounter().Value1();
    SetCanAfford(resources.EnergyAmount().Value1() >= Cost() && freeSlots >= unitConfig->unit.squadSize);
}

}  // namespace Vorlen::Battle
