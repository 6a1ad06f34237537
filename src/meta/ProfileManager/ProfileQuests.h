/*
 * Declares a component that holds a local copy of the quest records and answers questions about
 * them. Daily quests, general quests, achievements and trophy road milestones each have their own
 * queries. Rewards and dummy task progress go through promises, so their results arrive later than
 * the call. Init has to come first, since the service pointers are null until then.
 */
#pragma once

#include "core/Interfaces/IProfileQuests.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
// A forward declaration is enough here, because the settings are held only through a shared_ptr.
struct GameSettingsQuests;
}

namespace Vorlen::inline Core {
class IBundlesManager;
class ILocalCacheManager;
class IMobileNotifications;
class INotificationBus;
class IProfileManager;
class IServerProfileAPI;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Mirrors the player's quests, keeps their badges, and fetches them anew when the day's quests have ended.
class ProfileQuests final : public Component, public IProfileQuests {
public:
    struct AlreadySeenDailyQuest {
        static constexpr std::string_view TypeName = "Vorlen.ProfileManager.ProfileQuests+AlreadySeenDailyQuest";

        // Starts at 0, which stands until a record of a seen daily quest replaces it.
        uint64_t seenDailyQuestExpireTime = 0;

        void Describe(Fields& fields) { fields.Add("seenDailyQuestExpireTime", seenDailyQuestExpireTime); }
    };

    // The profile manager is the one argument with no field to keep it, so later methods cannot
    // reach it through this class.
    void Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileManager& profile, INotificationBus& bus,
              ILocalCacheManager& localCache, IMobileNotifications& notifications);

    // Returns a copy, so a caller may go on reading its list while an update changes the one held
    // here.
    std::vector<QuestData> GetQuests() const override { return quests; }
    QuestData GetQuestData(const LinkToQuest& linkToQuest) const override;
    Quest::State GetQuestState(const QuestData& progress) const override;
    uint32_t GetFinishedTasksCount(const QuestData& progress) const override;
    bool AcitveQuestExists(const LinkToQuest& linkToQuest) const override;
    bool CompletedQuestExists(const LinkToQuest& linkToQuest) const override;

    IPromise<std::vector<Drop>> ClaimQuestReward(const LinkToQuest& linkToQuest) override;
    IPromise<> ProgressDummyTask(const LinkToQuest& quest, uint32_t taskIndex) override;

    QuestData GetDailyQuestData() const override;
    uint32_t GetFinishedDailyQuestMissionsCount() const override;
    // The result is empty when there is no status to give, so check it before use.
    std::optional<Quest::TaskStatus> TryGetDailyTaskStatus(int32_t index, const QuestData& questData) const override;
    void RegisterDailyQuestsAsSeen() override;

    std::vector<QuestData> GetGeneralQuests() const override;
    std::optional<Quest::TaskStatus> TryGetGeneralQuestStatus(const QuestData& questData) const override;

    std::vector<PublicProfile::Achievement> GetAchievements() const override;
    std::vector<TrophyRoadMilestoneInfo> GetTrophyRoadQuests() const override;

private:
    void ForgetLastPlayer();
    void UpdateQuestsData(const std::vector<QuestData>& records);
    void AnnounceCompletion(const LinkToQuest& link);

    void WaitForQuestEnd(const QuestData& quest);
    // Takes the end time by value, so the wait does not depend on a quest record that an update
    // may replace.
    Routine WaitingQuestEndRoutine(uint64_t completeUntil);
    void FetchQuests();

    void UpdateQuestsNotifications();
    void SetQuestsBadges(bool claimable, bool unseen, bool general);
    void UpdateAchievementNotifications();
    void UpdateTrophyRoadNotifications();
    bool HasDailyRewardToClaim(const QuestData& daily) const;
    // Works on the list it is given, so the same test serves the full list or one kind of quest.
    bool IsAnyCompleted(const std::vector<QuestData>& records) const;

    /// Null for an empty link too.
    std::shared_ptr<const Quest> GetConfig(const LinkToQuest& link) const;
    // The kind is chosen by passing one of Quest's own const predicates as a member pointer.
    std::vector<QuestData> GetQuestsOfType(bool (Quest::*isOfType)() const) const;
    /// `path` holds the quests whose tasks led here.
    bool FillTaskStatus(int32_t index, const QuestData& quest, Quest::TaskStatus& status,
                        std::vector<LinkToQuest> path) const;

    // These pointers are borrowed, not owned: the services must outlive this component.
    IServerProfileAPI* serverAPI = nullptr;
    IBundlesManager* bundlesManager = nullptr;
    INotificationBus* notificationBus = nullptr;
    ILocalCacheManager* localCacheManager = nullptr;
    IMobileNotifications* mobileNotifications = nullptr;
    std::shared_ptr<const GameSettingsQuests> settings;

    std::vector<QuestData> quests;
    AlreadySeenDailyQuest alreadySeenDailyQuest;
    RoutineHandle waitingQuestEndRoutine;
};

}  // namespace Vorlen::Meta
