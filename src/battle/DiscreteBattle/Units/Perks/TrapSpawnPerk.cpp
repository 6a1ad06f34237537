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
    const int tripLine = distanceOf(Owner()) - distanceToHqThreshold;
    return std::ranges::any_of(Tracker().Units(), [&, enemy = Owner().EnemyFaction()](const UnitShell* unit) {
        return unit->Faction() == enemy && unit->IsLiving() && !unit->IgnoresSpawnZone() &&
               distanceOf(*unit) <= tripLine;
    });
}

void TrapSpawnPerk::OnSpawn() {
    Owner().ScheduleDeath(DeathCause::SelfDestroy);
}

}  // namespace Vorlen::Battle
