#pragma once

#include "battle/DiscreteBattle/Units/AbilityRules/BaseRule.h"

namespace Vorlen::Battle {

/// Keeps the candidates between two distances, in cells. The units' widths add to the greater one.
class DistanceInRange final : public BaseRule {
public:
    void Describe(Fields& fields) override;
    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override;

    int GetMinRange() const { return minDistance; }
    int GetMaxRange() const { return maxDistance; }

private:
    int minDistance = 0;
    int maxDistance = 20;
};

}  // namespace Vorlen::Battle
