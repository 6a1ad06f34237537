
/*
 * Tests the profile as a whole: logins, changes of player, seasons, levels, small records on the
 * device, purchases and loot boxes. Most of it follows one pattern, in which the test subscribes
 * to events, raises updates on the fake server or answers a request, and then compares the order
 * of what it heard. The callback given to LogIn raises its updates while the login is still under
 * way. A second Start() shows which data comes back from local storage.
 */
#include "core/Interfaces/IProfileAbilities.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileInbox.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IProfileShop.h"
#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

constexpr uint64_t Day = 86400;

class Profile : public ProfileTest {
protected:
    void Finish(BattleResultType result) { profile->Battle().FinishBattleLocally({.endData = {.resultType = result}}); }
};

TEST_F(Profile, ALoginReplacesCardsAndSlotsAndKeepsAmounts) {
    Start();
    Listen(profile->OnLocalUserChanged, "changed");
    profile->OnProfileLoaded.Add(this, [this] { heard.push_back(ToText(profile->IsLoaded())); });
    const LinkToCard rally("rally");
    LogIn(1, [&] {
        EXPECT_FALSE(profile->IsLoaded());
        server.OnResourceUpdate.Raise(Gold, 5);
        server.OnLootBoxSlotUpdate.Raise({0, LinkToLootBox("wood")});
        server.OnAbilityCardUpdate.Raise({rally, 1, 1});
        // A card with an amount of 0 is not available for battle, but its level of 4 is still
        // remembered.
        server.OnAbilityCardUpdate.Raise({LinkToCard("spent"), 0, 4});
        // A second update for the same card replaces the first, so one entry with amount 2 and
        // level 3 remains.
        server.OnAbilityCardUpdate.Raise({rally, 2, 3});
    });
    EXPECT_THAT(profile->GetPlayerArmy().availableAbilities, ElementsAre(AbilityCardState(rally, 2, 3)));
    EXPECT_EQ(profile->Abilities().GetAbilityState(LinkToCard("spent")).level, 4u);

    // The same player logs in again without any updates: slots and cards are emptied, the 5 gold
    // stays, and no change of user is announced.
    LogIn(1);
    EXPECT_THAT(heard, ElementsAre("true", "true"));
    EXPECT_THAT(profile->LootBoxes().GetLootBoxSlotsInUse(), IsEmpty());
    // An unknown card is reported with amount 0 and level 1, and the lookup is logged.
    EXPECT_EQ(profile->Abilities().GetAbilityState(rally), AbilityCardState(rally, 0, 1));
    EXPECT_EQ(log.Take("Can't find ability in profile with id: rally"), 1);
    // A negative amount counts as affordable, even for a resource that was never received.
    EXPECT_TRUE(profile->HasEnoughResource(Gold, 5) && profile->HasEnoughResource(LinkToResource("gems"), -5));
    EXPECT_FALSE(profile->HasEnoughResource(Gold, 6));
}

TEST_F(Profile, AnotherPlayerInheritsNothing) {
    const LinkToQuest daily("daily");
    settings.quests = std::make_shared<GameSettingsQuests>(GameSettingsQuests{daily});
    bundles.Put(daily, Quest());
    Start();
    LogIn(1, [&] {
        server.OnResourceUpdate.Raise(Gold, 5);
        server.OnFortBuildingUpdate.Raise({.instanceId = "b", .linkToRace = HomeRace});
        server.OnQuestsUpdated.Raise({{.linkToQuest = daily, .completeUntil = 9}});
        AttackLog defense;
        defense.section = InboxSection::DefenseLogs;
        server.OnBattleLogUpdate.Raise(defense);
    });
    // This upgrade stays pending so that the change of player has something to reject.
    const auto upgrade = profile->Buildings().UpBuildingLevel("b");
    // The handler reads the cache and finds id 1, so the event comes before the new player's data
    // is saved. Resources are reset earlier still, which puts 0 gold first.
    profile->OnLocalUserChanged.Add(this, [this] { heard.push_back(ToText(localCache.Load<PlayerInfo>().id)); });
    profile->GetResource(Gold).OnValueChanged.Add(this,
                                                  [this](uint32_t gold) { heard.push_back(Format("{0} gold", gold)); });

    LogIn(2);
    // The subscription made under the first player still works: resetting a resource must keep its
    // listeners.
    server.OnResourceUpdate.Raise(Gold, 7);
    EXPECT_THAT(heard, ElementsAre("0 gold", "1", "7 gold"));
    EXPECT_THAT(profile->Buildings().GetBuildingsForActiveRace(), IsEmpty());
    EXPECT_THAT(profile->Quests().GetQuests(), IsEmpty());
    EXPECT_THAT(profile->Inbox().GetInboxItems(), IsEmpty());
    EXPECT_FALSE(Badge("AnyQuestAvailable") || Badge("UnreadMailAvailable_DefenseLog"));
    EXPECT_TRUE(upgrade.IsRejected());
    EXPECT_EQ(localCache.Load<PlayerInfo>(), profile->PlayerInfo().Value());
}

TEST_F(Profile, ANewNameIsAnnouncedBeforeItIsApplied) {
    Start();
    LogIn();
    profile->OnUserNameChanged.Add(this, [this] { heard.push_back(profile->PlayerInfo().Value().displayName); });
    server.OnPlayerNameUpdate.Raise("Ann");
    server.OnPlayerNameUpdate.Raise("Bea");
    server.OnPlayerAvatarIdUpdate.Raise("owl");
    // The first name a player gets is not announced. For the second, the handler still sees the
    // old name, Ann, and a new avatar raises no name event.
    EXPECT_THAT(heard, ElementsAre("Ann"));
    EXPECT_EQ(profile->PlayerInfo().Value(), (PlayerInfo{"Bea", 1, "session_00002", "owl"}));
}

TEST_F(Profile, ALoginSchedulesTheSeason) {
    pvpSettings->seasonsOriginTime = 100 * Day;
    // One second short of a day is refused with a log entry, and nothing is scheduled.
    pvpSettings->seasonDurationSeconds = Day - 1;
    server.time.Set(109 * Day + 5 * 3600);
    Start();
    LogIn();
    EXPECT_EQ(log.Take("at least a day"), 1);
    EXPECT_THAT(notifications.times, IsEmpty());

    pvpSettings->seasonDurationSeconds = 7 * Day;
    pvpSettings->seasonPlayableSeconds = 6 * Day;
    LogIn();
    // Seasons of 7 days from day 100 make day 109 part of the one that began on day 107. Play ends
    // 6 days later, on day 113, and the next season starts on day 114.
    EXPECT_EQ(notifications.times[MobileNotificationType::PvPSeasonEnd], 113 * Day);
    EXPECT_EQ(notifications.times[MobileNotificationType::PvPSeasonStart], 114 * Day);
}

TEST_F(Profile, TheDailyRewardGoesByTheServersWeekDay) {
    Start();
    // Unix time began on a Thursday, so six days later is a Wednesday, day 3 of the week.
    const uint64_t wednesday = 6 * Day;
    server.time.Set(wednesday);
    // The flag sent by the server is the opposite of the expected result in both updates. What
    // decides is whether the list of days contains today's 3.
    server.OnPlayerDailyRewardsInfoUpdate.Raise({false, {1, 2}});
    EXPECT_TRUE(profile->DailyRewardsInfo().canClaim);
    server.OnPlayerDailyRewardsInfoUpdate.Raise({true, {1, 3}});
    EXPECT_FALSE(profile->DailyRewardsInfo().canClaim);
}

TEST_F(Profile, ALevelUpNeedsExperienceAndANextLevel) {
    // Entries are indexed by level: reaching level 2 takes 100 experience, and there is no entry
    // for level 3.
    bundles.Put(PlayerLevels{{{0}, {0}, {100}}});
    Start();
    profile->OnUserLeveledUp.Add(this, [this](uint32_t level) { heard.push_back(ToText(level)); });
    server.OnPlayerExperienceUpdate.Raise(99);
    // With 99 the call is rejected on the device, so the later Pending() shows a single request.
    EXPECT_TRUE(profile->UpUserLevel().IsRejected());
    server.OnPlayerExperienceUpdate.Raise(100);
    profile->UpUserLevel();
    EXPECT_THAT(server.Pending(), ElementsAre("UpUserLevel"));
    // The new level arrives before the answer, and the event that follows the answer reports it.
    server.OnPlayerLevelUpdate.Raise(2);
    server.Answer(Drops());
    EXPECT_THAT(heard, ElementsAre("2"));
    // Level 2 is the last in the table, so no further step is possible.
    EXPECT_FALSE(profile->CanUpUserLevel());
}

TEST_F(Profile, OneVictoryOnTheDeviceOffersToRateTheGame) {
    settings.showRateUsAfterBattleVictories = 3;
    settings.rateUsUrl = "https://store.example/rate";
    // Even with a damaged record the count starts from zero and the game goes on.
    Damage<Meta::ProfileManager::LocalPlayerStats>();
    Start();
    Finish(BattleResultType::Victory);
    // The victory count is stored on the device, so the first one survives this restart.
    Start();
    Finish(BattleResultType::Victory);
    // A surrender neither counts nor resets the count, which stays at 2, one short of the 3
    // required.
    Finish(BattleResultType::Surrender);
    EXPECT_FALSE(profile->ReadyToRateGame());
    Finish(BattleResultType::Victory);
    EXPECT_TRUE(profile->ReadyToRateGame());

    // Once the player has rated, further victories don't bring the offer back. A rating of 4 opens
    // no page, whereas 5 does.
    profile->RateGame({true, 4});
    Finish(BattleResultType::Victory);
    EXPECT_FALSE(profile->ReadyToRateGame());
    profile->RateGame({true, 5});
    EXPECT_THAT(openedUrls, ElementsAre(settings.rateUsUrl));
}

TEST_F(Profile, KeepsSmallRecordsOnTheDevice) {
    Start();
    EXPECT_TRUE(profile->GetPlayerProgressChallenge().IsRejected());
    profile->SetPlayerProgressChallenge(LinkToChallenge("siege"));
    profile->SetMainMenuTransitionsState(MainMenuTransition::Shop);
    // Repeating a transition leaves a single entry in the stored list.
    profile->SetMainMenuTransitionsState(MainMenuTransition::Shop);
    Start();
    profile->GetPlayerProgressChallenge().Done(this, [this](const auto& link) { heard.push_back(ToText(link)); });
    EXPECT_THAT(heard, ElementsAre("siege"));
    EXPECT_THAT(profile->GetMainMenuTransitionsState().triedTransitions, ElementsAre(MainMenuTransition::Shop));
}

TEST_F(Profile, APurchaseIsAnnouncedBeforeTheBuyerHears) {
    Start();
    Listen(profile->Shop().OnLotPurchased, "purchased");
    const auto refused = profile->Shop().BuyLot(LinkToShopLot("dear"));
    profile->Shop().BuyLot(LinkToShopLot("cheap")).Done(this, [this] { heard.push_back("done"); });
    // The refusal goes to the first request, the dear lot, which must not be announced as
    // purchased.
    server.Refuse();
    server.Answer(Drops());
    EXPECT_TRUE(refused.IsRejected());
    EXPECT_THAT(heard, ElementsAre("purchased", "done"));
}

TEST_F(Profile, LootBoxesNotifyAndAnnounceTheBoxThatWasOpened) {
    Start();
    server.time.Set(100);
    // Slot 0 has a time but no box, and the wood is ready already. The notification waits for the
    // last box, iron at 300, although gold at 200 is pushed after it.
    for (const LootBoxSlotState& slot : {LootBoxSlotState{0, {}, 150},
                                         {1, LinkToLootBox("wood"), 100},
                                         {2, LinkToLootBox("iron"), 300},
                                         {3, LinkToLootBox("gold"), 200}}) {
        server.OnLootBoxSlotUpdate.Raise(slot);
    }
    EXPECT_EQ(notifications.times[MobileNotificationType::LootboxReadyToClaim], 300u);

    IProfileLootBoxes& boxes = profile->LootBoxes();
    boxes.OnLootBoxOpened.Add(
        this, [this](const auto& box, uint32_t cost) { heard.push_back(Format("{0} {1}", box, cost)); });
    boxes.OpenLootBox(0, 0);
    boxes.OpenLootBox(2, 30);
    // The slot is emptied before the answer arrives, so the box to announce has to be remembered
    // when the call is made.
    server.OnLootBoxSlotUpdate.Raise({2});
    server.Answer(Drops());
    server.Answer(Drops());
    // Opening the empty slot 0 is answered too, but there is no box to announce.
    EXPECT_THAT(heard, ElementsAre("iron 30"));
    EXPECT_EQ(boxes.GetLootBoxSlotsInUse().size(), 2u);

    boxes.ActivateLootBox(1);
    server.Refuse();
    EXPECT_EQ(log.Take("Error while activating lootbox in slot 1: Refused"), 1);
}

}  // namespace

}  // namespace Vorlen::Testing
