/*
 * Holds the quest settings: the task types behind each screen, the links to daily and battle
 * quests, and two tables that grade a battle's difficulty. The getters scan those tables from the
 * front, so the order of the rows is part of the data.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Color.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct GameSettingsQuests {
    struct TaskWithUnit {
        std::string taskType;
        bool isGorlass = false;

        void Describe(Fields& fields);
    };

    /// The types of task that lead to each screen.
    struct TaskWindowDestinations {
        std::vector<std::string> pvp;
        std::vector<std::string> campaign;
        std::vector<std::string> dailyBattle;
        std::vector<std::string> shop;
        std::vector<std::string> fortManager;
        // Entries here carry a flag beside the task type, so this list needs its own row type
        // where the other screens use plain strings.
        std::vector<TaskWithUnit> upgradeHub;

        void Describe(Fields& fields);
    };

    struct BattleTask {
        BattleType battleType{};
        std::vector<BattleResultType> battleResult;
        std::string task;

        void Describe(Fields& fields);
    };

    struct DailyBattleDifficultyColorRange {
        // Inclusive upper end of the row: a building level equal to it still takes this colour,
        // one above it moves on to the next row.
        int32_t minBuildingLevel = 0;
        Color iconColor;

        void Describe(Fields& fields);
    };

    struct DailyBattleDifficultyIconRange {
        int32_t minUnitLevel = 0;
        int32_t iconsAmount = 0;

        void Describe(Fields& fields);
    };

    LinkToQuest dailyQuest;
    TaskWindowDestinations windowDestinations;
    std::vector<LinkToQuest> dailyBattles;
    // Rows belong in rising level order. A row at 20 placed before one at 10 would hide it, since
    // a level that fits 10 fits 20 first.
    std::vector<DailyBattleDifficultyColorRange> dailyBattleDifficultyColorRanges;
    std::vector<DailyBattleDifficultyIconRange> dailyBattleDifficultyIconsAmountRanges;

    /// Both take the first range whose level is not below the given one.
    int32_t GetDailyBattleDifficulyIconsAmount(uint32_t unitsLevel) const;
    Color GetDailyBattleDifficulyColor(uint32_t buildingsLevel) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
