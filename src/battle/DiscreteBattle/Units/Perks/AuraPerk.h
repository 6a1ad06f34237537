#pragma once

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"

namespace Vorlen::Battle {

class BuffsAndEffectsHub;

/// Keeps a bundle on every unit that passes its rules, for as long as its owner lives.
class AuraPerk : public BasePerk {
public:
    void Describe(Fields& fields) override;

protected:
    void Init() override;
    bool NeedsTargets() const override { return true; }
    void ProcessTickWithFilteredTargets(int tick, const UnitList& targets) override;

    virtual void OnUnitEnter(UnitShell&) {}
    virtual void OnUnitExit(UnitShell&) {}
    virtual void OnUnitStay(UnitShell&) {}

private:
    /// Lets in the targets that are new and releases the units that are no longer targets.
    void Regroup(int tick, const UnitList& targets);
    void Release(UnitShell& unit);
    void OnOwnerDeath();

    Handle<BuffsAndEffectsHub> effects;
    UnitList affectedUnits;
};

}  // namespace Vorlen::Battle
