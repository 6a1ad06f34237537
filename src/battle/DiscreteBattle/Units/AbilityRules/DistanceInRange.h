#pragma once

#include <optional>

#include "battle/DiscreteBattle/Units/AbilityRules/BaseRule.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

/// Keeps the candidates between two distances, in cells. The units' widths add to the greater one.
class DistanceInRange final : public BaseRule {
public:
    /// The test for one user, by a candidate's cell and width.
    struct Test {
        Vector3Int cell;
        int width;
        int max;
        int nearest;  ///< Squared.

        bool operator()(Vector3Int other, int otherWidth) const {
            const int distance = (other - cell).SqrMagnitude();
            const int reach = max + (otherWidth + width + 1) / 2;
            return (distance <= reach * reach) & (distance >= nearest);
        }
        /// How far off, along each ground axis, a unit no wider than that can pass. Empty for a negative distance,
        /// whose square could keep units further off.
        std::optional<int> Reach(int otherWidth) const {
            if (max < 0) return std::nullopt;
            return max + (otherWidth + width + 1) / 2;
        }
    };

    void Describe(Fields& fields) override;
    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override;
    bool JudgesEachAlone() const override { return true; }
    /// Inline, as each search of a skill's or a perk's targets asks for it.
    Test For(const UnitShell& skillUser) const {
        return {skillUser.Cell(), skillUser.Width(), skillUser.TryOverrideMaxAttackRange().value_or(maxDistance),
                minDistance * minDistance};
    }

    int GetMinRange() const { return minDistance; }
    int GetMaxRange() const { return maxDistance; }

private:
    int minDistance = 0;
    int maxDistance = 20;
};

}  // namespace Vorlen::Battle
