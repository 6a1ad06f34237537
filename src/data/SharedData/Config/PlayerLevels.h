#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The player's levels, indexed by level, and what earns experience.
struct PlayerLevels {
    static constexpr std::string_view Kind = "PlayerLevels";

    struct PlayerLevel {
        uint32_t experienceRequired = 0;
        LinkToLootBox rewardLootBox;

        void Describe(Fields& fields);
    };

    std::vector<PlayerLevel> levels;
    uint32_t unitLevelUpBaseExp = 0;
    float unitLevelUpRateExp = 0;
    uint32_t buildingLevelUpBaseExp = 0;
    float buildingLevelUpRateExp = 0;
    uint32_t expBonusDailyQuest = 0;
    uint32_t expBonusBattleVictory = 0;
    uint32_t expBonusBattleDefeat = 0;

    /// A level past the table is logged and has the last row.
    PlayerLevel GetLevel(uint32_t level) const;
    int32_t GetMaxAvailableLevel() const { return std::max(static_cast<int32_t>(levels.size()) - 1, 0); }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
