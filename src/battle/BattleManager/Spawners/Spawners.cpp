/*
 * Spawns units from scene objects through the battle tracker. The shared base checks for room and
 * gives the command with the object's own position and rotation, while the derived spawners decide
 * when and what: an endless list, a single unit on the tracker's initial event, or teams in
 * rotation.
 */
#include "battle/BattleManager/Spawners/Spawners.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Services.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(AutoSpawner);
VORLEN_COMPONENT(StartSpawner);
VORLEN_COMPONENT(TeamsSpawner);

void Spawner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("faction", faction);
    fields.Add("ignoreUnitLimit", ignoreUnitLimit);
}

void Spawner::OnCreate() {
    IBattleUnit* owner = GetComponentInParent<IBattleUnit>();
    if (!owner) return;
    // Under a unit, the object stays inactive until that unit's OnSetUp event switches it on.
    GetObject().SetActive(false);
    owner->OnSetUp.Add(this, [this] { GetObject().SetActive(true); });
}

void Spawner::Spawn(const LinkToUnit& linkToUnit, bool isInitialSpawn) const {
    IBattleTracker& battle = Services::BattleTracker();
    if (!ignoreUnitLimit && !battle.HasSpawnRoomForUnit(linkToUnit, faction)) return;
    battle.SpawnUnit(faction, linkToUnit, GetObject().Position(), GetObject().WorldRotation(), false, isInitialSpawn);
}

// Only logs the error; the callers go on and spawn all the same.
void Spawner::ComplainOutsideTestBattle() const {
    if (!Services::TestBattleMode()) Log::Error("{0} use outside of test battle is not allowed", ComponentName());
}

void AutoSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields.Add("spawnDelay", spawnDelay);
    fields.Required("units", units);
}

Routine AutoSpawner::SpawnRoutine() {
    ComplainOutsideTestBattle();
    // The index wraps, so three units go 0, 1, 2, 0. The check for an empty list runs before the
    // remainder is taken, which would otherwise divide by zero.
    for (size_t index = 0; !units.empty(); index = (index + 1) % units.size()) {
        Spawn(units[index], false);
        co_await WaitSeconds(spawnDelay);
    }
}

void StartSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields.Required("unit", unit);
}

/// A scene's objects are made before the game enters the battle mode; `OnStart` then comes after.
void StartSpawner::OnCreate() {
    Spawner::OnCreate();
    if (Services::CurrentGameMode() == GameMode::Battle) Subscribe();
}

void StartSpawner::Subscribe() {
    // Both OnCreate and OnStart can get here, and a second subscription would spawn the unit
    // twice.
    if (subscription) return;
    subscription = Services::BattleTracker().OnTimeForLegacyInitialSpawners.Add(this, &StartSpawner::SpawnInitialUnit);
}

void StartSpawner::SpawnInitialUnit() {
    ComplainOutsideTestBattle();
    Spawn(unit, true);
    subscription->Cancel();
    GetObject().Destroy();
}

void TeamsSpawner::Team::Describe(Fields& fields) {
    fields.Add("units", units);
}

void TeamsSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields.Add("startDelay", startDelay);
    fields.Add("squadSpawnDelay", squadSpawnDelay);
    fields.Add("teamSpawnCooldown", teamSpawnCooldown);
    fields.Add("teams", teams);
}

Routine TeamsSpawner::SpawnRoutine() {
    ComplainOutsideTestBattle();
    if (teams.empty()) {
        Log::Warning("TeamsSpawner doesn't have any teams to spawn!");
        co_return;
    }
    co_await WaitSeconds(startDelay);
    // The early return above keeps this remainder from dividing by zero. The squad delay also
    // follows a team's last unit: three units with a delay of 1 s and a cooldown of 5 s put 8 s
    // between the first units of two teams.
    for (size_t teamIndex = 0;; teamIndex = (teamIndex + 1) % teams.size()) {
        for (const LinkToUnit& unit : teams[teamIndex].units) {
            Spawn(unit, false);
            co_await WaitSeconds(squadSpawnDelay);
        }
        co_await WaitSeconds(teamSpawnCooldown);
    }
}

}  // namespace Vorlen::Battle
