#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

// The perks that change where their owner goes. Only content names them.
namespace {

/// Sends its owner to the rear at low health, and back once healed. It acts only when the health percent changes.
class RetreatOnLowHP final : public BasePerk {
    int maxRetreatDistance = 10;  ///< Cells along x.
    int percentHpToRetreat = 40;
    int percentHpToFightAgain = 80;
    int retreatPositionStartX = 0;

    void Describe(Fields& fields) override {
        BasePerk::Describe(fields);
        fields.Add("maxRetreatDistance", maxRetreatDistance);
        fields.Add("percentHpToRetreat", percentHpToRetreat);
        fields.Add("percentHpToFightAgain", percentHpToFightAgain);
    }

    void Init() override {
        thisLife += Owner().HealthPercent().OnValueChanged.Add(this, &RetreatOnLowHP::OnHealthChanged);
        OnHealthChanged(Owner().HealthPercent().Value());
    }

    void OnHealthChanged(int percent) {
        const int x = Owner().Cell().x;
        if (Owner().RetreatState().Value() == RetreatState::NoRetreat) {
            if (percent > percentHpToRetreat) return;
            retreatPositionStartX = x;
            Owner().SetRetreating(RetreatState::RetreatMoving);
        } else if (percent >= percentHpToFightAgain) {
            Owner().SetRetreating(RetreatState::NoRetreat);
        } else if (std::abs(x - retreatPositionStartX) >= maxRetreatDistance) {
            Owner().SetRetreating(RetreatState::RetreatStanding);
        }
    }
};

/// Freezes its owner in place, for good, once an enemy gorlass is near enough.
class StopAtDistanceFromEnemyGorlass final : public BasePerk {
    int minDistance = 10;

    void Init() override { minDistance = Tracker().Settings().counterGorlassesMinDistance; }

    /// Only the first enemy gorlass among the targets counts.
    void ProcessTickWithFilteredTargets(int, const UnitList&) override {
        if (Owner().positionFrozen) return;
        const UnitShell* gorlass = FindTarget([&](const UnitShell& unit) {
            return unit.Faction() != Owner().Faction() && unit.Stats().unitType == UnitType::Gorlass;
        });
        if (!gorlass) return;
        const int reach = (gorlass->Width() + Owner().Width() + 1) / 2 + minDistance;
        Owner().positionFrozen = (gorlass->Cell() - Owner().Cell()).SqrMagnitude() <= reach * reach;
    }
};

VORLEN_COMPONENT(RetreatOnLowHP);
VORLEN_COMPONENT(StopAtDistanceFromEnemyGorlass);

}  // namespace

}  // namespace Vorlen::Battle
