#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"

namespace Vorlen::Battle {

namespace {

/// Lets its unit be placed outside the deploy zone.
class IgnoreSpawnZonePerk final : public BasePerk {
    bool IgnoreSpawnZone() const override { return true; }
};

VORLEN_COMPONENT(IgnoreSpawnZonePerk);

}  // namespace

void BasePerk::Describe(Fields& fields) {
    Perk::Describe(fields);
    fields.Add("linkToView", linkToView);
}

void BasePerk::Init(BattleTracker& tracker, UnitShell& unit) {
    if (!owner) rulesProcessor = GetComponent<RulesProcessor>();
    battleTracker = &tracker;
    owner = &unit;
    thisLife.Cancel();
    Init();
}

void BasePerk::ProcessTick(int tickNumber) {
    if (!NeedsTargets()) return ProcessTickWithFilteredTargets(tickNumber, {});
    ScratchUnits targets;
    if (rulesProcessor) {
        rulesProcessor->ProcessLivingUnits(*battleTracker, *owner, targets);
    } else {
        battleTracker->GetLivingUnits(targets);
    }
    ProcessTickWithFilteredTargets(tickNumber, targets);
}

}  // namespace Vorlen::Battle
