#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(RulesProcessor);

void RulesProcessor::WarmUp() {
    if (rulesInitialized) return;
    rulesInitialized = true;
    skillRules = GetComponents<BaseRule>();
    for (BaseRule* rule : skillRules) rule->WarmUp();
}

void RulesProcessor::Process(UnitShell& skillUser, UnitList& candidates) const {
    for (BaseRule* rule : skillRules) {
        if (candidates.empty()) return;
        rule->ProcessRule(skillUser, candidates);
    }
}

}  // namespace Vorlen::Battle
