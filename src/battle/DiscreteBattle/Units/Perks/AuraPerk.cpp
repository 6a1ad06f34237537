#include "battle/DiscreteBattle/Units/Perks/AuraPerk.h"

#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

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
    ScratchUnits leaving(affectedUnits);
    std::erase_if(leaving, [&](UnitShell* unit) { return Contains(targets, unit); });

    for (UnitShell* unit : targets) {
        if (Contains(affectedUnits, unit)) continue;
        affectedUnits.push_back(unit);
        effects->AddAll(&Owner(), *unit, tick);
        OnUnitEnter(*unit);
    }
    for (UnitShell* unit : leaving) Release(*unit);
    for (UnitShell* unit : affectedUnits) OnUnitStay(*unit);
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
