#include "battle/DiscreteBattle/Units/Perks/AuraPerk.h"

#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/DiscreteBattle/Units/UnitSpots.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(AuraPerk);

void AuraPerk::Describe(Fields& fields) {
    BasePerk::Describe(fields);
    fields.Add("effects", effects);
}

void AuraPerk::Init() {
    FindIfUnset(effects);
    affectedUnits.clear();
    affectedUnits.reserve(UNITS_CACHE_CAPACITY);
    effects->ClearActiveEffects();
    // The record grows with every unit that enters, for all of the owner's life.
    effects->Reserve(8 * UNITS_CACHE_CAPACITY);
    thisLife += Owner().OnDeath.Add(this, &AuraPerk::OnOwnerDeath);
}

void AuraPerk::ProcessTickWithFilteredTargets(int tick, const UnitList& targets) {
    // Most ticks the same units are near, in the same order: none enters and none leaves.
    if (targets != affectedUnits) Regroup(tick, targets);
    for (UnitShell* unit : affectedUnits) OnUnitStay(*unit);
}

void AuraPerk::Regroup(int tick, const UnitList& targets) {
    ScratchUnits leaving(affectedUnits);
    const MarkedUnits stay(targets);
    std::erase_if(leaving, [&](UnitShell* unit) { return stay.Contains(*unit); });

    // The targets are each there once, so that those who join the affected need no mark.
    const MarkedUnits affected(affectedUnits);
    for (UnitShell* unit : targets) {
        if (affected.Contains(*unit)) continue;
        affectedUnits.push_back(unit);
        effects->AddAll(&Owner(), *unit, tick);
        OnUnitEnter(*unit);
    }
    for (UnitShell* unit : leaving) Release(*unit);
}

void AuraPerk::Release(UnitShell& unit) {
    effects->RemoveAll(unit);
    std::erase(affectedUnits, &unit);
    OnUnitExit(unit);
}

void AuraPerk::OnOwnerDeath() {
    thisLife.Cancel();
    while (!affectedUnits.empty()) Release(*affectedUnits.back());
}

}  // namespace Vorlen::Battle
