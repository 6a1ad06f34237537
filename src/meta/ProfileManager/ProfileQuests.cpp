/*
 * Holds the player's quest records and derives from them, together with the quest configs, which
 * are active, completed or finished. Updates from the server are merged record by record,
 * completions are announced on the way, and the badges are worked out again at the end. When a
 * daily quest or daily battle runs out, a routine waits for the server clock to pass its end and
 * fetches the quests anew, which in turn starts the next wait. A quest counts as completed when
 * its goals are met and as finished once the server marks it so.
 */
#include "meta/ProfileManager/ProfileQuests.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMobileNotifications.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/ProfileManager/RecordLists.h"

namespace Vorlen::Meta {

namespace {

/// Lets the server's day turn over too.
constexpr double FetchDelaySeconds = 1;

// A record may list fewer tasks than its config, and a task it lacks counts as not started.
uint32_t ProgressOf(const QuestData& quest, size_t task) {
    return task < quest.taskProgressList.size() ? quest.taskProgressList[task] : 0;
}

}  // namespace

void ProfileQuests::Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileManager& profile,
                         INotificationBus& bus, ILocalCacheManager& localCache, IMobileNotifications& notifications) {
    serverAPI = &server;
    bundlesManager = &bundles;
    notificationBus = &bus;
    localCacheManager = &localCache;
    mobileNotifications = &notifications;
    // Dereferenced at once, so the bundles must already contain the game settings when Init()
    // runs.
    settings = bundles.GetByType<GameSettings>()->quests;
    alreadySeenDailyQuest = localCache.Load<AlreadySeenDailyQuest>();

    server.OnQuestsUpdated.Add(this, &ProfileQuests::UpdateQuestsData);
    profile.OnLocalUserChanged.Add(this, &ProfileQuests::ForgetLastPlayer);
}

// Stops the wait as well, so that the previous player's deadline does not set off a fetch, and
// puts out the quest badges without waiting for new records.
void ProfileQuests::ForgetLastPlayer() {
    quests.clear();
    alreadySeenDailyQuest = {};
    waitingQuestEndRoutine.Stop();
    SetQuestsBadges(false, false, false);
}

void ProfileQuests::UpdateQuestsData(const std::vector<QuestData>& records) {
    for (const QuestData& record : records) {
        const LinkToQuest& link = record.linkToQuest;
        // The old state must be read before the record is replaced, or the change could not be
        // seen. A quest that was not in the list yet reads as inactive, so one that arrives
        // already complete is not announced.
        if (GetQuestState(GetQuestData(link)) == Quest::State::Active &&
            GetQuestState(record) == Quest::State::Completed) {
            AnnounceCompletion(link);
        }
        ReplaceOrAppend(quests, record, &QuestData::linkToQuest);
        if (link == settings->dailyQuest || Contains(settings->dailyBattles, link)) WaitForQuestEnd(record);
    }
    // Raised once all records are merged, so handlers see the whole new state and not half of it.
    OnQuestsUpdated.Raise(records);
    UpdateQuestsNotifications();
    UpdateAchievementNotifications();
    UpdateTrophyRoadNotifications();
}

void ProfileQuests::AnnounceCompletion(const LinkToQuest& link) {
    OnQuestCompleted.Raise(link);
    // The config is present here, because a quest without one is never judged completed.
    if (GetConfig(link)->IsAchievement()) OnAchievementUnlocked.Raise(link);
}

// One routine serves the daily quest and the daily battles, so each new call replaces the wait
// before it. The device notification is set for the daily quest alone.
void ProfileQuests::WaitForQuestEnd(const QuestData& quest) {
    waitingQuestEndRoutine.Stop();
    waitingQuestEndRoutine = StartRoutine(WaitingQuestEndRoutine(quest.completeUntil));
    if (quest.linkToQuest == settings->dailyQuest) {
        mobileNotifications->Set(MobileNotificationType::DailyQuestStart, quest.completeUntil);
    }
}

// Waits until the server time is past the end and not merely equal to it: with an end of 1000 it
// goes on at 1001.
Routine ProfileQuests::WaitingQuestEndRoutine(uint64_t completeUntil) {
    while (completeUntil >= serverAPI->ServerTime().Value()) co_await NextFrame();
    // The fetch below leads back to WaitForQuestEnd(), which stops whatever this member holds.
    // Emptying it first keeps that call from acting on the routine that is still running.
    waitingQuestEndRoutine = {};
    co_await WaitSeconds(FetchDelaySeconds);
    FetchQuests();
}

void ProfileQuests::FetchQuests() {
    serverAPI->GetQuests().Done(this, [this](const std::vector<QuestData>& records) {
        // Replaces the whole list, so quests the server no longer sends disappear. The merge in
        // UpdateQuestsData() can add and replace but does not remove.
        quests = records;
        UpdateQuestsData(records);
    });
}

// Gives null for an empty link, so callers have to check before using the result.
std::shared_ptr<const Quest> ProfileQuests::GetConfig(const LinkToQuest& link) const {
    return link.HasValue() ? bundlesManager->GetByLink<Quest>(link) : nullptr;
}

// An unknown quest gives a default record with an empty link, which GetQuestState() reads as
// inactive. Callers need no separate check.
QuestData ProfileQuests::GetQuestData(const LinkToQuest& linkToQuest) const {
    const QuestData* quest = FindBy(quests, linkToQuest, &QuestData::linkToQuest);
    return quest ? *quest : QuestData();
}

// The server's finished flag wins over any counting. Otherwise, with one of three tasks done, a
// quest that has rewards per task is already completed, since there is something to claim, while
// one without them stays active until all three are done.
Quest::State ProfileQuests::GetQuestState(const QuestData& progress) const {
    if (!progress.linkToQuest.HasValue()) return Quest::State::Inactive;
    if (progress.isFinished) return Quest::State::Finished;
    const auto config = GetConfig(progress.linkToQuest);
    if (!config) return Quest::State::Inactive;

    const uint32_t finished = GetFinishedTasksCount(progress);
    const bool hasTaskReward = finished > 0 && !config->rewardsForTasks.empty();
    return hasTaskReward || finished >= progress.taskProgressList.size() ? Quest::State::Completed
                                                                         : Quest::State::Active;
}

uint32_t ProfileQuests::GetFinishedTasksCount(const QuestData& progress) const {
    const auto config = GetConfig(progress.linkToQuest);
    if (!config) return 0;
    uint32_t finished = 0;
    // Limited to the shorter list, because the record and the config may differ in length.
    for (size_t task = 0; task < std::min(progress.taskProgressList.size(), config->tasks.size()); ++task) {
        if (progress.taskProgressList[task] >= config->tasks[task].targetValue) ++finished;
    }
    return finished;
}

// Wider than the active state: a quest whose goals are met but which is not yet finished also
// counts, and no config is needed.
bool ProfileQuests::AcitveQuestExists(const LinkToQuest& linkToQuest) const {
    const QuestData* quest = FindBy(quests, linkToQuest, &QuestData::linkToQuest);
    return quest && !quest->isFinished;
}

bool ProfileQuests::CompletedQuestExists(const LinkToQuest& linkToQuest) const {
    return GetQuestState(GetQuestData(linkToQuest)) == Quest::State::Completed;
}

// The event waits for the server's consent. The local record is left alone and changes with the
// next quest update.
IPromise<std::vector<Drop>> ProfileQuests::ClaimQuestReward(const LinkToQuest& linkToQuest) {
    return serverAPI->CloseQuest(linkToQuest).Done(this, [this, linkToQuest] {
        OnQuestRewardClaimed.Raise(linkToQuest);
    });
}

IPromise<> ProfileQuests::ProgressDummyTask(const LinkToQuest& quest, uint32_t taskIndex) {
    return serverAPI->ProgressQuest(static_cast<int32_t>(taskIndex), quest, 1);
}

QuestData ProfileQuests::GetDailyQuestData() const {
    return GetQuestData(settings->dailyQuest);
}

// Each daily task points to a quest of its own, and it is that quest's finished state that counts,
// not the progress kept in the daily record.
uint32_t ProfileQuests::GetFinishedDailyQuestMissionsCount() const {
    const auto daily = GetConfig(settings->dailyQuest);
    if (!daily) return 0;
    return static_cast<uint32_t>(std::ranges::count_if(daily->tasks, [this](const Quest::Task& task) {
        return GetQuestState(GetQuestData(task.quest)) == Quest::State::Finished;
    }));
}

std::optional<Quest::TaskStatus> ProfileQuests::TryGetDailyTaskStatus(int32_t index, const QuestData& questData) const {
    Quest::TaskStatus status;
    return FillTaskStatus(index, questData, status, {}) ? std::optional(status) : std::nullopt;
}

// Follows a task that points to another quest and reports on that quest's first task instead. If a
// daily task links to a mission with 3 of 5 done, the status shows 3 of 5 under the mission's
// link. It returns false for a bad index, a missing config or a linked quest without a record.
bool ProfileQuests::FillTaskStatus(int32_t index, const QuestData& quest, Quest::TaskStatus& status,
                                   std::vector<LinkToQuest> path) const {
    status = {};
    const auto config = GetConfig(quest.linkToQuest);
    if (!config || index < 0 || index >= std::ssize(config->tasks)) return false;

    const Quest::Task& task = config->tasks[index];
    const uint32_t progress = ProgressOf(quest, index);
    status = {task, progress, progress >= task.targetValue, quest.linkToQuest, index};
    path.push_back(quest.linkToQuest);
    // The path holds the quests visited so far, so quests that link in a circle end the descent
    // instead of recursing forever.
    if (!task.quest.HasValue() || Contains(path, task.quest)) return true;

    const QuestData* mission = FindBy(quests, task.quest, &QuestData::linkToQuest);
    if (!mission) return false;
    FillTaskStatus(0, *mission, status, std::move(path));
    // Set after the recursive call, which overwrites the status. In a longer chain the link
    // nearest the starting quest therefore wins, while task and progress come from the deepest one
    // reached.
    status.quest = task.quest;
    status.isFinished = mission->isFinished;
    return true;
}

// Remembers the end time and not the quest, since the daily quest keeps its link from day to day.
// The badge is refreshed right after.
void ProfileQuests::RegisterDailyQuestsAsSeen() {
    alreadySeenDailyQuest.seenDailyQuestExpireTime = GetDailyQuestData().completeUntil;
    localCacheManager->Save(alreadySeenDailyQuest, true);
    UpdateQuestsNotifications();
}

// Takes the test as a pointer to a Quest method. Records without a config are dropped, so callers
// may use the config of what they get back without a null check.
std::vector<QuestData> ProfileQuests::GetQuestsOfType(bool (Quest::*isOfType)() const) const {
    return Where(quests, [&](const QuestData& quest) {
        const auto config = GetConfig(quest.linkToQuest);
        return config && std::invoke(isOfType, config);
    });
}

std::vector<QuestData> ProfileQuests::GetGeneralQuests() const {
    return GetQuestsOfType(&Quest::IsGeneralQuest);
}

std::optional<Quest::TaskStatus> ProfileQuests::TryGetGeneralQuestStatus(const QuestData& questData) const {
    const auto config = GetConfig(questData.linkToQuest);
    // A general quest is shown by its first task, so one without tasks has no status.
    if (!config || config->tasks.empty()) return std::nullopt;
    return Quest::TaskStatus{config->tasks.front(), ProgressOf(questData, 0), questData.isFinished,
                             questData.linkToQuest};
}

std::vector<PublicProfile::Achievement> ProfileQuests::GetAchievements() const {
    std::vector<PublicProfile::Achievement> achievements;
    for (const QuestData& quest : GetQuestsOfType(&Quest::IsAchievement)) {
        achievements.push_back({quest.linkToQuest, ProgressOf(quest, 0)});
    }
    return achievements;
}

std::vector<TrophyRoadMilestoneInfo> ProfileQuests::GetTrophyRoadQuests() const {
    std::vector<TrophyRoadMilestoneInfo> milestones;
    for (const QuestData& quest : GetQuestsOfType(&Quest::IsTrophyRoadMilestone)) {
        const auto config = GetConfig(quest.linkToQuest);
        // The single task's target doubles as the milestone's rating, so any other number of tasks
        // gives no clear position on the road. Such a quest is logged and left out.
        if (config->tasks.size() != 1) {
            Log::Error("quest {0} contains wrong tasks count: {1}", quest.linkToQuest, config->tasks.size());
            continue;
        }
        milestones.push_back({
            .ratingValue = config->tasks.front().targetValue,
            .type = TrophyRoadMilestoneInfo::Type::QuestReward,
            .questRewardInfo = {quest, config, quest.isFinished},
            .tooltipKey = "#trophy_road_quest_tooltip",
        });
    }
    return milestones;
}

bool ProfileQuests::IsAnyCompleted(const std::vector<QuestData>& records) const {
    return std::ranges::any_of(
        records, [this](const QuestData& quest) { return GetQuestState(quest) == Quest::State::Completed; });
}

// A reward may wait on the daily quest itself or on one of its missions that is complete but not
// yet finished.
bool ProfileQuests::HasDailyRewardToClaim(const QuestData& daily) const {
    if (GetQuestState(daily) == Quest::State::Completed) return true;
    for (int32_t index = 0; index < std::ssize(daily.taskProgressList); ++index) {
        const auto status = TryGetDailyTaskStatus(index, daily);
        if (status && status->IsCompleted() && !status->isFinished) return true;
    }
    return false;
}

void ProfileQuests::UpdateQuestsNotifications() {
    const QuestData daily = GetDailyQuestData();
    if (!GetConfig(daily.linkToQuest)) return;
    // With a remembered end of 1000, a quest ending at 1000 counts as seen and the next one,
    // ending at 87400, as unseen.
    const bool unseen = alreadySeenDailyQuest.seenDailyQuestExpireTime < daily.completeUntil;
    SetQuestsBadges(HasDailyRewardToClaim(daily), unseen, IsAnyCompleted(GetGeneralQuests()));
}

void ProfileQuests::SetQuestsBadges(bool claimable, bool unseen, bool general) {
    notificationBus->Set(NotificationType::DailyRewardAvailable, claimable);
    notificationBus->Set(NotificationType::UnSeenDailyQuestAvaialble, unseen);
    notificationBus->Set(NotificationType::GeneralQuestAvailable, general);
    // Derived from the other three in the one place that sets them, so the combined badge cannot
    // disagree with them.
    notificationBus->Set(NotificationType::AnyQuestAvailable, claimable || unseen || general);
}

void ProfileQuests::UpdateAchievementNotifications() {
    notificationBus->Set(NotificationType::AchievementAvailable,
                         IsAnyCompleted(GetQuestsOfType(&Quest::IsAchievement)));
}

void ProfileQuests::UpdateTrophyRoadNotifications() {
    std::vector<QuestData> records;
    // Goes through the milestones and not the raw quests, so one rejected for its task count does
    // not light the badge.
    for (const auto& milestone : GetTrophyRoadQuests()) records.push_back(milestone.questRewardInfo.questData);
    notificationBus->Set(NotificationType::TrophyRoadRewardAvailable, IsAnyCompleted(records));
}

}  // namespace Vorlen::Meta
