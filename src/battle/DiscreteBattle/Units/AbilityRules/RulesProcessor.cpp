#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/AbilityRules/DistanceInRange.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(RulesProcessor);

void RulesProcessor::WarmUp() {
    if (rulesInitialized) return;
    rulesInitialized = true;
    skillRules = GetComponents<BaseRule>();
    for (BaseRule* rule : skillRules) rule->WarmUp();
    for (BaseRule* rule : skillRules) {
        if (!rule->JudgesEachAlone()) break;
        if ((leadingRange = dynamic_cast<const DistanceInRange*>(rule))) break;
    }
}

void RulesProcessor::Process(UnitShell& skillUser, UnitList& candidates, const BaseRule* applied) const {
    for (BaseRule* rule : skillRules) {
        if (candidates.empty()) return;
        if (rule != applied) rule->ProcessRule(skillUser, candidates);
    }
}

void RulesProcessor::ProcessLivingUnits(const BattleTracker& tracker, UnitShell& skillUser,
                                        UnitList& candidates) const {
    if (leadingRange) {
        // The range drops most units; the battle's spots tell which without reading them.
        tracker.GetLivingUnitsAt(leadingRange->For(skillUser), candidates);
    } else {
        tracker.GetLivingUnits(candidates);
    }
    Process(skillUser, candidates, leadingRange);
}

}  // namespace Vorlen::Battle
