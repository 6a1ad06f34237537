/*
 * Binds a perk to its unit and feeds it targets at each tick. Init stores the tracker and the
 * owner before the perk's own Init runs, since that one may use both. Targets come from the rules
 * on the perk's object or, without any, are all living units.
 */
#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"

#include <algorithm>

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

const UnitList BasePerk::noTargets;

void BasePerk::Describe(Fields& fields) {
    Perk::Describe(fields);
    fields.Add("linkToView", linkToView);
}

void BasePerk::Init(BattleTracker& tracker, UnitShell& unit) {
    // The owner is null only at the first call, so later spawns reuse the rules found then.
    if (!owner) rulesProcessor = GetComponent<RulesProcessor>();
    battleTracker = &tracker;
    owner = &unit;
    thisLife.Cancel();
    // Asked before the perk's own Init, so the answer can't rest on what that sets up.
    needsTargets = NeedsTargets();
    Init();
}

void BasePerk::Tick(int tickNumber) {
    ScratchUnits targets;
    if (rulesProcessor) {
        rulesProcessor->ProcessLivingUnits(*battleTracker, *owner, targets);
    } else {
        battleTracker->GetLivingUnits(targets);
    }
    ProcessTickWithFilteredTargets(tickNumber, targets);
}

void BasePerk::ProcessTickWithFilteredTargets(int, const UnitList&) {
    // Init does not set this back, so the perk stays unticked at later spawns too.
    ticked = false;
}

size_t BasePerk::CountLiving(size_t most) const {
    ScratchUnits living;
    battleTracker->GetLivingUnits(living);
    return std::min(living.size(), most);
}

UnitShell* BasePerk::FindTarget(const UnitTest& test) const {
    if (rulesProcessor) return rulesProcessor->FindLivingUnit(*battleTracker, *owner, test);
    ScratchUnits living;
    battleTracker->GetLivingUnits(living);
    const auto found = std::ranges::find_if(living, [&](const UnitShell* unit) { return test(*unit); });
    return found != living.end() ? *found : nullptr;
}

}  // namespace Vorlen::Battle
