/*
 * Sets off the planned blasts that are due and strikes the owner's enemies within their radius,
 * with damage and armor penetration taken as percentages of the owner's stats.
 */
#include "battle/DiscreteBattle/Units/Skills/AreaDamageSkill.h"

#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

void AreaDamageSkill::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("damagePercent", damagePercent);
    fields.Add("ignoreArmor", ignoreArmor);
    fields.Add("armorPenetrationPercent", armorPenetrationPercent);
}

void AreaDamageSkill::ExplodeDue(int tick) {
    // Counting down keeps the places still to visit unchanged when a blast is erased. An overdue
    // blast explodes with the current tick, not its planned one.
    for (size_t index = blasts.size(); index-- > 0;) {
        if (tick < blasts[index].tick) continue;
        Explode({tick, blasts[index].point, blasts[index].radius});
        blasts.erase(blasts.begin() + index);
    }
}

void AreaDamageSkill::Explode(const Blast& blast) {
    LivingUnitsInRange victims(Tracker(), blast.point, blast.radius);
    UnitFilters::ByFaction(victims, Owner().EnemyFaction());
    for (UnitShell* unit : victims) {
        Strike(blast.tick, *unit,
               {DamageEvent::Type::AOE, blast.point, unit->Cell(), DamageAgainst(*unit),
                OwnerArmorPenetration(armorPenetrationPercent), ignoreArmor, 0});
    }
}

}  // namespace Vorlen::Battle
