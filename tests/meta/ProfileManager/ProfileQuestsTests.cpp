
/*
 * Checks how the profile turns the server's quest records and the quest definitions into states,
 * badges, events and the status of daily missions. The fixture puts a small set of quests into the
 * bundles, and the tests push records and then read the profile. Pushed records are merged into
 * those already held, whereas the answer to GetQuests replaces the whole list. Time is set by hand
 * on the fake server, which lets the last test step over the end of a day.
 */
#include "core/Interfaces/IProfileDailyBattles.h"
#include "meta/ProfileManager/ProfileQuests.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

using enum Quest::State;

class ProfileQuestList : public ProfileTest {
protected:
    ProfileQuestList() {
        // A task that points at another quest, for which one completion is enough.
        const auto ofQuest = [](const char* id) { return Quest::Task{.targetValue = 1, .quest = LinkToQuest(id)}; };
        const Quest::Task toThree{.targetValue = 3};
        Put("daily", {.tasks = {ofQuest("mission"), ofQuest("loop")}});
        Put("mission", {.tasks = {toThree}});
        // Leads back to "daily", which itself has "loop" as a task. The circle is deliberate:
        // walking the missions has to come to an end.
        Put("loop", {.tasks = {ofQuest("daily")}});
        Put("both", {.type = "General", .tasks = {toThree, toThree}});
        // The same two tasks as "both", but with a reward entry for each task. That makes a single
        // finished task enough to complete the quest.
        Put("either", {.rewardsForTasks = {{}, {}}, .tasks = {toThree, toThree}});
        Put("medal", {.type = "Achievement", .tasks = {toThree}});
        Put("road", {.type = "TrophyRoad", .tasks = {toThree}});
        Put("fork", {.type = "TrophyRoad"});
        settings.quests = std::make_shared<GameSettingsQuests>(GameSettingsQuests{
            .dailyQuest = LinkToQuest("daily"), .dailyBattles = {LinkToQuest("raid"), LinkToQuest("siege")}});
        // Comes before Start, so the profile has to cope with a spoiled record of the quests
        // already seen.
        Damage<Meta::ProfileQuests::AlreadySeenDailyQuest>();
        Start();
    }

    void Put(const char* id, const Quest& quest) { bundles.Put(LinkToQuest(id), quest); }
    IProfileQuests& Quests() { return profile->Quests(); }
    void Push(const std::vector<QuestData>& records) { server.OnQuestsUpdated.Raise(records); }
    static QuestData Record(const char* id, std::vector<uint32_t> progress = {}, uint64_t until = 100,
                            bool finished = false) {
        return {0, LinkToQuest(id), until, std::move(progress), finished};
    }
};

TEST_F(ProfileQuestList, TheStateFollowsTheTasks) {
    // An unknown quest is inactive whatever its progress, unless its record says finished. With
    // targets of 3 and 3, progress 3 and 2 leaves "both" active but 2 and 3 completes "either". An
    // empty progress list counts as completed.
    const std::pair<QuestData, Quest::State> cases[] = {{{}, Inactive},
                                                        {Record("unknown", {9}), Inactive},
                                                        {Record("unknown", {}, 0, true), Finished},
                                                        {Record("both", {3, 2}), Active},
                                                        {Record("both", {3, 3}), Completed},
                                                        {Record("both"), Completed},
                                                        {Record("either", {2, 2}), Active},
                                                        {Record("either", {2, 3}), Completed}};
    for (const auto& [record, state] : cases)
        EXPECT_EQ(Quests().GetQuestState(record), state) << ToJson(record).Compact();
}

TEST_F(ProfileQuestList, OnlyAKnownActiveQuestAnnouncesItsCompletion) {
    Listen(Quests().OnQuestCompleted, "completed");
    Listen(Quests().OnAchievementUnlocked, "unlocked");
    // "both" is already complete when it first arrives, so its badge lights up but no event is
    // raised.
    Push({Record("daily", {0, 0}), Record("both", {3, 3}), Record("medal", {2}), Record("road", {2})});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Badge("GeneralQuestAvailable"));
    EXPECT_FALSE(Badge("AchievementAvailable") || Badge("TrophyRoadRewardAvailable"));

    // "medal" and "road" go from 2 to their target of 3. The achievement raises both events and
    // the road just the first, which makes three. "both" was complete before and stays silent.
    Push({Record("both", {3, 3}), Record("medal", {3}), Record("road", {3}), Record("fork")});
    EXPECT_THAT(heard, ElementsAre("completed", "unlocked", "completed"));
    EXPECT_TRUE(Badge("AchievementAvailable") && Badge("TrophyRoadRewardAvailable"));
    EXPECT_EQ(Quests().GetTrophyRoadQuests().at(0).ratingValue, 3);
    EXPECT_EQ(log.Take("quest fork contains wrong tasks count: 0"), 2);
}

TEST_F(ProfileQuestList, AMissionIsFinishedOnceItIsClosed) {
    const QuestData daily = Record("daily", {0, 0});
    Push({daily});
    // The daily quest names the mission, but without a record of the mission itself there is no
    // status to give.
    EXPECT_FALSE(Quests().TryGetDailyTaskStatus(0, daily));

    Push({Record("mission", {3})});
    // The count of 3 comes from the mission's own task, not from the daily task, whose target is
    // 1. Reaching the target is not enough for isFinished; the record's finished flag decides
    // that.
    const Quest::TaskStatus status = Quests().TryGetDailyTaskStatus(0, daily).value();
    EXPECT_EQ(std::tuple(status.currentCount, status.isFinished, status.quest),
              std::tuple(3u, false, LinkToQuest("mission")));
    EXPECT_TRUE(Badge("DailyRewardAvailable"));

    Push({Record("mission", {3}, 100, true)});
    EXPECT_FALSE(Badge("DailyRewardAvailable"));
    EXPECT_EQ(Quests().GetFinishedDailyQuestMissionsCount(), 1u);
}

TEST_F(ProfileQuestList, SurvivesShortProgressAndMissionsThatLeadInACircle) {
    Push({Record("daily"), Record("loop"), Record("medal")});
    // Task 1 is "loop", so this goes through the circle, and with a record that has no progress to
    // read. Missing progress counts as 0.
    EXPECT_EQ(Quests().TryGetDailyTaskStatus(1, Record("daily")).value().currentCount, 0u);
    // The daily quest has two tasks, so the valid indexes are 0 and 1.
    EXPECT_FALSE(Quests().TryGetDailyTaskStatus(-1, Record("daily")) ||
                 Quests().TryGetDailyTaskStatus(2, Record("daily")));
    EXPECT_EQ(Quests().TryGetGeneralQuestStatus(Record("both")).value().currentCount, 0u);
    EXPECT_EQ(Quests().GetAchievements().at(0).progress, 0u);
}

TEST_F(ProfileQuestList, EachDaysQuestIsUnseenAtFirst) {
    Push({Record("daily", {0, 0})});
    EXPECT_TRUE(Badge("UnSeenDailyQuestAvaialble"));
    Quests().RegisterDailyQuestsAsSeen();
    // Starts the profile anew, so what was seen has to come from the store.
    Start();
    Push({Record("daily", {0, 0})});
    EXPECT_FALSE(Badge("AnyQuestAvailable"));
    // The same quest with a later deadline is another day's quest, so it is unseen again. The
    // notification is set for that deadline, 200.
    Push({Record("daily", {0, 0}, 200)});
    EXPECT_TRUE(Badge("AnyQuestAvailable"));
    EXPECT_EQ(notifications.times[MobileNotificationType::DailyQuestStart], 200u);
}

TEST_F(ProfileQuestList, FetchesOnceAfterTheDayEnds) {
    const std::vector today{Record("daily", {0, 0}), Record("siege", {}, 90), Record("raid")};
    Push(today);
    Push({Record("both", {0, 0})});
    // The battles come in the order of the records, siege before raid, and not in that of the
    // settings. The push of "both" in between has not removed them.
    EXPECT_THAT(profile->DailyBattles().GetDailyBattleQuests(), ElementsAre(LinkToQuest("siege"), LinkToQuest("raid")));
    // The earliest deadline among the battles: siege ends at 90 and raid at 100.
    EXPECT_EQ(profile->DailyBattles().GetRefreshTime(), 90u);
    // The daily quest ends at 100, and at that very moment nothing is fetched yet. Nor is anything
    // sent within the first 0.9 seconds at 101.
    server.time.Set(100);
    RunFor(3);
    server.time.Set(101);
    RunFor(0.9);
    EXPECT_THAT(server.Pending(), IsEmpty());

    // A server that is late with the next day is asked again, but never twice at a time.
    for (const auto& answer : {today, today, {Record("daily", {0, 0}, 200)}}) {
        RunFor(3);
        ASSERT_THAT(server.Pending(), ElementsAre("GetQuests"));
        server.Answer(answer);
    }
    RunFor(3);
    EXPECT_THAT(server.Pending(), IsEmpty());
    // The last answer held one quest, so the battles and "both" are gone.
    EXPECT_EQ(Quests().GetQuests().size(), 1u);
}

}  // namespace

}  // namespace Vorlen::Testing
