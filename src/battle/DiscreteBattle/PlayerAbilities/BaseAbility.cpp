/*
 * Stores what an ability is told about its release and turns its damage settings into damage
 * events on units.
 */
#include "battle/DiscreteBattle/PlayerAbilities/BaseAbility.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "data/SharedData/Battle/DamageEvent.h"

namespace Vorlen::Battle {

void BaseAbility::Describe(Fields& fields) {
    PlayerAbility::Describe(fields);
    fields.Add("affectVFXLink", affectVFXLink);
}

// Has to run before the first use of `Tracker()`, which dereferences the pointer set here. Of the
// owner only the address of its config is kept, not the unit itself.
void BaseAbility::Init(BattleTracker& tracker, Factions side, Vector3Int cell, const LevelStats& levelStats,
                       UnitShell* owner) {
    battleTracker = &tracker;
    faction = side;
    position = cell;
    levelsStats = levelStats;
    if (owner) ownerConfig = &owner->Config();
}

void AbilityDamage::Describe(Fields& fields, std::string_view percentName) {
    fields.Add(percentName, percent);
    fields.Add("armorPenetration", armorPenetration);
    fields.Add("ignoreArmor", ignoreArmor);
}

// Multiplies before it divides, because the sum is done in whole numbers: a base of 50 at 30
// percent gives 1500 / 100 = 15, while 30 / 100 alone would be 0. Fractions are dropped, so 33 at
// 50 percent gives 16.
void AbilityDamage::Deal(UnitShell& unit, Vector3Int source, int baseDamage) const {
    unit.Damage(nullptr, {
                             .type = DamageEvent::Type::Ability,
                             .sourcePosition = source,
                             .eventPosition = unit.Cell(),
                             .damage = baseDamage * percent / 100,
                             .armorPenetration = armorPenetration,
                             .ignoreArmor = ignoreArmor,
                         });
}

}  // namespace Vorlen::Battle
