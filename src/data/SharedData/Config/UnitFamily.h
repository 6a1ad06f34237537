#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The tiers through which a unit is upgraded, in order.
struct UnitFamily {
    struct UnitTier {
        LinkToUnit unit;
        LinkToUnitLevels levels;

        void Describe(Fields& fields);
    };

    std::vector<UnitTier> tiers;
    uint32_t requiredPlayerBestRating = 0;
    bool gorlassFamily = false;
    LinkToRace race;
    bool skipPresentation = false;

    bool ContainsUnit(const LinkToUnit& unit) const { return GetTierIndex(unit) >= 0; }
    std::vector<LinkToUnit> GetAllUnits() const;
    /// An empty link for a unit of another family.
    LinkToUnitLevels GetUnitLevels(const LinkToUnit& unit) const;
    /// -1 for a unit of another family.
    int32_t GetTierIndex(const LinkToUnit& unit) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
