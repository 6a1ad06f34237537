/*
 * A SpawnPerk without income that waits for an enemy to come near the headquarters. The base Init
 * fills the purse for one wave, CanSpawn holds it back until the line is crossed, and OnSpawn
 * schedules the owner's death.
 */
#include "battle/DiscreteBattle/Units/Perks/TrapSpawnPerk.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(TrapSpawnPerk);

void TrapSpawnPerk::Describe(Fields& fields) {
    SpawnPerk::Describe(fields);
    fields.Add("distanceToHqThreshold", distanceToHqThreshold);
}

void TrapSpawnPerk::Init() {
    SpawnPerk::Init();
    OnInit.Raise();
}

bool TrapSpawnPerk::CanSpawn() const {
    const UnitShell* headquarters = Tracker().GetHQ(Owner().Faction(), true);
    if (!headquarters) return false;
    const auto distanceOf = [x = headquarters->Cell().x](const UnitShell& unit) { return std::abs(x - unit.Cell().x); };
    // A trap 30 cells from the headquarters with a threshold of 5 puts the line at 25: an enemy at
    // 25 springs it, one at 26 does not.
    const int tripLine = distanceOf(Owner()) - distanceToHqThreshold;
    const Factions enemy = Owner().EnemyFaction();
    SpotFilter living;
    living.KeepSide(enemy);
    // The filter keeps all sides but left and right together.
    return Tracker().Spots().Find(living, [&](const UnitShell& unit) {
        return unit.Faction() == enemy && !unit.IgnoresSpawnZone() && distanceOf(unit) <= tripLine;
    }) != nullptr;
}

void TrapSpawnPerk::OnSpawn() {
    Owner().ScheduleDeath(DeathCause::SelfDestroy);
}

}  // namespace Vorlen::Battle
