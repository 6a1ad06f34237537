/*
 * Gives each entering unit the buff and records the id that comes back, so that the exit can take
 * off that very buff.
 */
#include "battle/DiscreteBattle/PlayerAbilities/Red.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(Red);

void Red::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    fields.Add("buffParams", buffParams);
}

void Red::ProcessStart(int tickNumber) {
    buffIds.reserve(Tracker().Units().size());
    BaseAbilityWithAOE::ProcessStart(tickNumber);
}

void Red::OnUnitEnter(UnitShell& unit) {
    buffIds.push_back({&unit, unit.AddBuff(buffParams.GetBuff(), affectVFXLink)});
}

void Red::OnUnitExit(UnitShell& unit) {
    const auto given = std::ranges::find(buffIds, &unit, &Given::unit);
    // A unit without a record is left as it is, so an unmatched exit does nothing.
    if (given == buffIds.end()) return;
    unit.RemoveBuffById(given->id);
    buffIds.erase(given);
}

}  // namespace Vorlen::Battle
