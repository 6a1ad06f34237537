#pragma once

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "core/Interfaces/IBattleUnit.h"
#include "data/SharedData/Config/UnitGroup.h"

namespace Vorlen::Battle {

/// Strikes its target and leaps on from unit to unit, weaker each time. The whole chain is decided in one tick, and its
/// links land one after another.
class ChainedAttack final : public BaseSkill {
public:
    /// `max` is left out.
    struct IntRange {
        int min = 0;
        int max = 0;

        void Describe(Fields& fields);
    };

    // Raised and watched on the battle's thread alone.
    Event<int> OnStart{Threads::One};
    Event<IBattleUnit*> OnPreparation{Threads::One};
    /// With the scene positions of the linked units, and the ticks between two links.
    Event<std::vector<Vector3>, int> OnChainVFX{Threads::One};

    void Describe(Fields& fields) override;

    void FinalTargetValidation(UnitShell& skillUser, UnitList& candidates) override;
    bool ProcessPreparation(UnitShell& target) override;
    void ProcessStart(int startTick) override;
    void ProcessTick(int tick) override;

private:
    void OnCreate() override;
    void Discharge(UnitShell& first);
    /// Takes it out of the list. Null when nobody is in reach.
    UnitShell* TakeNextLink(UnitList& candidates, Vector3Int from) const;

    LinkToUnitGroup filter;
    IntRange jumpsAmountRange;
    IntRange baseDamageRangePercent{100, 100};
    int jumpRadiusMeters = 0;
    int ticksBetweenJumps = 1;
    int chargeTicks = 1;
    int damageReductionWithEachJump = 0;  ///< Per mille.
    bool ignoreArmor = false;
    int armorPenetrationPercent = 100;
    bool connectClosestTargets = true;

    std::shared_ptr<const UnitGroup> unitGroup;
    Handle<UnitShell> startTarget;
    int damageTick = 0;
    std::vector<Vector3> chainedUnitsPositions;
};

}  // namespace Vorlen::Battle
