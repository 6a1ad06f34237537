#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/PublicProfile.h"
#include "data/SharedData/DTO/TrophyRoadMilestoneInfo.h"
#include "data/SharedData/PlayerProgress.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// The player's quests, achievements and trophy road, as the server reports them.
class IProfileQuests {
public:
    /// The records of one update, not the whole list.
    Event<std::vector<QuestData>> OnQuestsUpdated;
    Event<LinkToQuest> OnQuestRewardClaimed;
    /// These two are raised when a known quest turns from active to completed.
    Event<LinkToQuest> OnQuestCompleted;
    Event<LinkToQuest> OnAchievementUnlocked;

    virtual ~IProfileQuests() = default;

    virtual std::vector<QuestData> GetQuests() const = 0;
    /// An empty record for a quest that the player does not have.
    virtual QuestData GetQuestData(const LinkToQuest& linkToQuest) const = 0;
    virtual Quest::State GetQuestState(const QuestData& progress) const = 0;
    virtual uint32_t GetFinishedTasksCount(const QuestData& progress) const = 0;
    virtual bool AcitveQuestExists(const LinkToQuest& linkToQuest) const = 0;
    virtual bool CompletedQuestExists(const LinkToQuest& linkToQuest) const = 0;

    virtual IPromise<std::vector<Drop>> ClaimQuestReward(const LinkToQuest& linkToQuest) = 0;
    /// Moves a task on by one.
    virtual IPromise<> ProgressDummyTask(const LinkToQuest& quest, uint32_t taskIndex) = 0;

    virtual QuestData GetDailyQuestData() const = 0;
    virtual uint32_t GetFinishedDailyQuestMissionsCount() const = 0;
    /// A task that is another quest shows that quest's first task, and is finished once that quest is closed.
    virtual std::optional<Quest::TaskStatus> TryGetDailyTaskStatus(int32_t index, const QuestData& questData) const = 0;
    virtual void RegisterDailyQuestsAsSeen() = 0;

    virtual std::vector<QuestData> GetGeneralQuests() const = 0;
    virtual std::optional<Quest::TaskStatus> TryGetGeneralQuestStatus(const QuestData& questData) const = 0;

    virtual std::vector<PublicProfile::Achievement> GetAchievements() const = 0;
    virtual std::vector<TrophyRoadMilestoneInfo> GetTrophyRoadQuests() const = 0;
};

}  // namespace Vorlen::inline Core
