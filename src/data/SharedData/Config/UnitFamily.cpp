/*
 * Finds a unit among the tiers of its family and gives its place or its level table. GetTierIndex
 * does the search, and GetUnitLevels tests for its -1 before using the result as an index.
 */
#include "data/SharedData/Config/UnitFamily.h"

#include <algorithm>

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(UnitFamily);

std::vector<LinkToUnit> UnitFamily::GetAllUnits() const {
    std::vector<LinkToUnit> units;
    for (const UnitTier& tier : tiers) units.push_back(tier.unit);
    return units;
}

LinkToUnitLevels UnitFamily::GetUnitLevels(const LinkToUnit& unit) const {
    const int32_t index = GetTierIndex(unit);
    return index >= 0 ? tiers[index].levels : LinkToUnitLevels();
}

// Takes the first tier whose unit equals the link, so a unit listed twice gets the lower index.
// The unit of the third tier gives 2.
int32_t UnitFamily::GetTierIndex(const LinkToUnit& unit) const {
    const auto found = std::ranges::find(tiers, unit, &UnitTier::unit);
    return found != tiers.end() ? static_cast<int32_t>(found - tiers.begin()) : -1;
}

void UnitFamily::UnitTier::Describe(Fields& fields) {
    fields.Add("unit", unit);
    fields.Add("levels", levels);
}

void UnitFamily::Describe(Fields& fields) {
    fields.Add("tiers", tiers);
    fields.Add("requiredPlayerBestRating", requiredPlayerBestRating);
    fields.Add("gorlassFamily", gorlassFamily);
    fields.Add("race", race);
    fields.Add("skipPresentation", skipPresentation);
}

}  // namespace Vorlen::inline Data
