#pragma once

#include <array>

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

struct LootBox;

/// A quest, an achievement, a milestone of the trophy road or a daily battle.
struct Quest {
    VORLEN_NESTED_ENUM(State, int32_t, Active, Completed, Finished, Inactive);

    struct Task {
        std::string type;  ///< From the list `EnumPath::TaskType`.
        uint32_t targetValue = 0;
        uint32_t entityCount = 0;
        Data::LinkToUnit LinkToUnit;
        LinkToResource linkToResource;
        Data::LinkToCampaign LinkToCampaign;
        LinkToQuest quest;
        LinkToChallenge challenge;
        std::string descriptionKey;
        std::shared_ptr<const Sprite> icon;
        bool hideGoButton = false;
        bool applyLevelOffsetToTargetValue = false;

        void Describe(Fields& fields);
    };

    struct StartCondition {
        std::string type;  ///< From the list `EnumPath::QuestStartConditionType`.
        LinkToQuest quest;
        LinkToUnit unit;
        LinkToResource resource;
        uint32_t value = 0;

        void Describe(Fields& fields);
    };

    struct StateIcon {
        State state{};
        std::shared_ptr<const Sprite> icon;

        void Describe(Fields& fields);
    };

    /// The progress of one task, as the profile shows it.
    struct TaskStatus {
        Task task;
        uint32_t currentCount = 0;
        bool isFinished = false;
        LinkToQuest quest;
        int32_t index = 0;

        bool IsCompleted() const { return currentCount >= task.targetValue; }
    };

    /// A text's key with the values for its placeholders.
    struct Description {
        std::string key;
        std::array<uint32_t, 2> args{};
    };

    std::string achievementGroup;  ///< From the list `EnumPath::AchievementGroup`.
    std::string type;              ///< From the list `EnumPath::QuestType`.
    std::string repeatType;        ///< From the list `EnumPath::QuestRepeatType`.
    int32_t lifeTime = 1;
    std::vector<int32_t> daysOfWeek;
    int32_t startTime = 0;
    LinkToLootBox reward;
    std::vector<LinkToLootBox> rewardsForTasks;
    std::vector<Task> tasks;
    std::vector<StartCondition> conditions;
    std::vector<StateIcon> icons;

    bool IsAchievement() const { return type == "Achievement"; }
    bool IsTrophyRoadMilestone() const { return type == "TrophyRoad"; }
    bool IsGeneralQuest() const { return type == "General"; }

    /// The loot box's picture when there is one and the quest is not inactive, else the quest's own.
    std::shared_ptr<const Sprite> GetIcon(State state, const LootBox* lootBox) const;

    static std::string GetKeyName(const LinkToQuest& link) { return "#" + link.LinkedObjectId() + "_quest_name"; }
    static std::string GetWindowTitleKey(const LinkToQuest& link) {
        return "#" + link.LinkedObjectId() + "_quest_window_title";
    }
    Description GetKeyDesc(const LinkToQuest& link) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
