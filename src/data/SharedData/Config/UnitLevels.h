#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A level's stats, each in percent of the unit's base value.
struct LevelStats {
    int32_t damage = 0;
    int32_t maxHealth = 0;
    int32_t armor = 0;
    int32_t armorPenetration = 0;

    static LevelStats Default() { return {100, 100, 100, 100}; }

    void Describe(Fields& fields);
};

/// A unit's levels, indexed by level.
struct UnitLevels {
    struct UnitLevel {
        int32_t costCards = 0;
        int32_t costResource = 0;
        LevelStats stats;

        void Describe(Fields& fields);
    };

    int32_t visualLevelOffset = 0;
    std::vector<UnitLevel> levels;
    LinkToResource linkToResource;
    Cost dustConversionRate;
    Cost tierUpgradeCost;
    int32_t totalLevelsCount = 50;
    float damageIncrement = 1.03f;
    float maxHealthIncrement = 1.03f;
    float armorIncrement = 1.03f;
    float armorPenetrationIncrement = 1.03f;

    /// A level past the table is logged and has the last row.
    UnitLevel GetLevel(uint32_t level) const;
    int32_t GetMaxAvailableLevel() const { return std::max(static_cast<int32_t>(levels.size()) - 1, 0); }

    void Describe(Fields& fields);
};

struct LevelUpgradeCosts {
    LinkToResource linkToResource;
    std::vector<int32_t> upgradeToThisLevelCosts;

    int32_t GetMaxAvailableLevel() const {
        return std::max(static_cast<int32_t>(upgradeToThisLevelCosts.size()) - 1, 0);
    }
    /// A level outside the table is logged and costs 0.
    int32_t GetUpgradeCost(int32_t targetLevel) const;

    void Describe(Fields& fields);
};

/// A table of stats by level.
class LevelsConfig {
public:
    virtual ~LevelsConfig() = default;

    virtual int32_t GetMaxAvailableLevel() const = 0;
    virtual LevelStats GetLevelStats(const UnitState& unit) const = 0;
};

}  // namespace Vorlen::inline Data
