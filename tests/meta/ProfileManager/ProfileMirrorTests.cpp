/*
 * Runs the real profile over a socket against the local server and checks that, after each
 * request, it holds what a fresh login would be given. The fixture logs one client in, and the
 * tests send requests through Do, which disturbs each one with the mishap of the current run and
 * then calls ExpectSameAsAFreshLogin. That check turns both profiles into sets of text lines with
 * MirrorOf and compares them in both directions. The second login takes the session away, so the
 * first client logs in again before the next step. Arrange changes the player on the server where
 * a request needs a state that the earlier steps do not produce.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <set>
#include <thread>

#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileInbox.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IProfileShop.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/NotificationBus/NotificationBus.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "devserver/support/LocalServerTest.h"
#include "devserver/support/Program.h"
#include "meta/ProfileManager/ProfileManager.h"
#include "meta/support/FakeMobileNotifications.h"
#include "net/Protobuf/client.pb.h"

namespace Vorlen::Testing {

namespace {

using Mirror = std::set<std::string>;

/// A device that has never stored anything.
class BlankCache final : public ILocalCacheManager {
    std::filesystem::path GetFilePath(std::string_view) override { return {}; }
    std::filesystem::path GetFileInFolderPath(std::string_view, std::string_view) override { return {}; }
    std::vector<std::string> ListFolder(std::string_view) override { return {}; }
    bool Exists(const std::filesystem::path&) override { return false; }
    std::optional<std::string> Read(const std::filesystem::path&) override { return std::nullopt; }
    // Reports success and keeps nothing: Exists and Read still answer as if no file had been
    // written, so a profile given this cache gets its state from the server.
    bool SaveAtPath(const Json&, const std::filesystem::path&, bool) override { return true; }
};

/// A line for each thing that the server decides. An entry that is held twice makes a line of its own.
Mirror MirrorOf(IProfileManager& profile) {
    Mirror lines;
    // The set sorts the lines, so the order of a list is not compared. Two equal units give "unit
    // {...}" and "twice: unit {...}"; a third equal one adds nothing more.
    const auto note = [&](std::string_view kind, const auto& value) {
        const std::string line = Format("{0} {1}", kind, ToJson(value).Compact());
        if (!lines.insert(line).second) lines.insert("twice: " + line);
    };
    const auto noteEach = [&](std::string_view kind, const auto& values) {
        for (const auto& value : values) note(kind, value);
    };

    note("player", profile.GetInfoAsPvpPlayer());
    note("experience", profile.PlayerExperience().Value());
    note("ladder", profile.PvPSummary().Value());
    note("daily rewards", profile.DailyRewardsInfo());
    for (const char* id : {"Resource1", "Resource2"}) note(id, profile.GetResource(LinkToResource(id)).Value());
    noteEach("unit", profile.Units().GetStatesWrapper().states);
    noteEach("card", profile.GetPlayerArmy().availableAbilities);
    noteEach("slot", profile.LootBoxes().GetLootBoxSlotsInUse());
    noteEach("building", profile.Buildings().GetBuildingsForActiveRace());
    note("duplicates", profile.Buildings().GetDuplicatesProductionData());
    noteEach("quest", profile.Quests().GetQuests());
    note("campaign", profile.Campaign().LinkToCurrentCampaign());
    note("completed", profile.Campaign().IsCompleted());
    note("chest", profile.Campaign().BattleLootBoxState());
    noteEach("province", profile.Campaign().GetProvinces());
    noteEach("campaign player", profile.Campaign().GetPlayers());
    // Mail is compared by its id alone, so a difference in its read flag does not show here.
    // Sections other than mail and defence logs leave no line.
    for (const auto& item : profile.Inbox().GetInboxItems()) {
        if (item->section == InboxSection::Mail) note("mail", item->id);
        if (item->section != InboxSection::DefenseLogs) continue;
        // A copy, so that the read flag can be levelled out before the comparison without touching
        // the item in the inbox.
        AttackLog defense = dynamic_cast<const AttackLog&>(*item);
        defense.read = false;
        note("defence", defense);
    }
    return lines;
}

// What befalls each request made through Do. The values are expanded into test runs at the end of
// the file, so a new one needs a branch in Do: the last else there takes whatever is not named.
VORLEN_ENUM(Mishap, int, None, AnswerLost, ServerRestarted, ServerKilled);

/// The real profile, over a real socket, against the local server. Every request meets the mishap.
///
/// When the server is killed, the request goes to the server's program, which is killed by a signal and started again
/// on the same players and port. The server inside the test arranges what comes before.
class ProfileMirror : public LocalServerTest, public testing::WithParamInterface<Mishap> {
protected:
    ProfileMirror() {
        // Raises the entries that a new player already has; an item missing from the profile is
        // not added. The large count keeps the purchases below from running out of resources.
        server.options.onNewPlayer = [](Protobuf::Client::Profile& state) {
            for (auto& item : *state.mutable_items()) item.set_count(1'000'000);
        };
        // The program keeps the real time, so this server does too, moved on as far as the test's clock.
        if (GetParam() == Mishap::ServerKilled) {
            // Comes before the server starts, so that the first login and the later ones fall
            // within the same day.
            WaitForTheDayIfItIsAboutToTurn();
            // With the system at 1000 seconds and the test's clock at 5, the server reads 1005.
            // The clock has to be set before Start, like the other options.
            server.options.clock = [this] {
                using namespace std::chrono;
                return duration<double>(system_clock::now().time_since_epoch()).count() + clock.Real();
            };
        }
        server.Start();
        // The profile is tied to the client before the login, so that it is there to receive what
        // the login brings.
        profile.Init(bundles, localCache, AddService<INotificationBus, NotificationBus>(), client, config,
                     notifications);
        LogIn();
    }

    /// Makes a request, which must succeed and leave the mirror as a fresh login finds it.
    void Do(std::string_view name, const std::function<IPromise<>()>& request) {
        SCOPED_TRACE(name);
        // An answer still on its way from an earlier step could otherwise meet the mishap in place
        // of this request.
        WaitUntilIdle();
        IPromise<> outcome;
        if (GetParam() == Mishap::None) {
            outcome = request();
        } else if (GetParam() == Mishap::AnswerLost) {
            // Set before the request goes out, so that the answer lost is the one to this request.
            // The promise is left open by the cut and must be settled once the client has logged
            // in again.
            server->LoseNextAnswer();
            LoseConnection([&] { outcome = request(); });
            LogIn();
        } else if (GetParam() == Mishap::ServerRestarted) {
            // The server stops first, so the request is made while nobody can hear it. It has to
            // be kept through the loss of the connection and be sent after the login.
            LoseConnection([&] {
                server.Stop();
                outcome = request();
            });
            server.Start();
            LogIn();
        } else {
            // This branch makes its own checks at the point where the program is still running, so
            // the two below are passed over.
            return DoOnTheProgram(request);
        }
        // An empty text means that the promise did not fail. The check follows the login because a
        // request hit by a mishap cannot finish before it.
        EXPECT_EQ(FailureOf(outcome), "");
        ExpectSameAsAFreshLogin();
    }

    /// `cut` ends the session that the fresh login has taken over, and leaves a server to log in to again.
    void ExpectSameAsAFreshLogin(const std::function<void()>& cut = {}) {
        // A snapshot taken while an answer is outstanding could differ from the fresh login just
        // by being early.
        WaitUntilIdle();
        const Mirror held = MirrorOf(profile);

        // The second client has its own object, notification bus and blank cache, so it cannot
        // pick up state from the first profile. It is given the same social service, and so logs
        // in as the same player.
        SceneObject* other = SceneObject::Create("Fresh");
        auto& otherClient = *other->AddComponent<Net::ServerAPIClient>();
        auto& fresh = *other->AddComponent<Meta::ProfileManager>();
        BlankCache cache;
        otherClient.Init(social, services.buildNumber);
        fresh.Init(bundles, cache, *other->AddComponent<NotificationBus>(), otherClient, config, notifications);
        otherClient.Run(GameAddress());
        // Being loaded is not enough: a request that the fresh profile makes on its own may still
        // be open, and its answer could change the lines.
        WaitForNetwork([&] { return fresh.IsLoaded() && !otherClient.WaitingForResponseState().Value(); });
        // A changed value shows up on both sides: if the mirror holds level 2 and the server level
        // 3, this line prints the unit at level 2 and the next one prints it at level 3.
        EXPECT_EQ(Difference(held, MirrorOf(fresh)), "") << "is in the mirror only";
        EXPECT_EQ(Difference(MirrorOf(fresh), held), "") << "is in the fresh login only";
        // Destroyed before the first client logs in again, so that the two do not compete for the
        // session. The cache is a local of this method, so the profile that was given it must not
        // outlive the call.
        other->DestroyNow();

        // The fresh login has taken the session.
        LoseConnection(cut ? cut : [this] { server->CutConnections(); });
        LogIn();
    }

    /// Changes the player on the server, and waits for the push.
    void Arrange(const DevServer::ProfileEdit& edit) {
        server->EditProfile(edit);
        // The ladder itself is not used. The request is a round trip, and the push that the edit
        // set off has arrived by the time its answer is here.
        ResultOf(profile.GetLadderInfo());
    }

    // Takes the start data by value, because it fills in the deck from the army as it is now. The
    // start and the finish are separate requests, so the battle has to survive a mishap and two
    // logins between them.
    void Win(BattleStartData start) {
        start.playerData.battleDeck = profile.GetPlayerArmy().GetAsDeck();
        Do("start a battle", [&] { return profile.Battle().RegisterBattle(start); });
        const BattleEndData end{.resultType = BattleResultType::Victory, .starsCount = 3};
        Do("finish a battle", [&] { return profile.Battle().FinishBattle({start, {}, end}); });
        // Clears the battle after both comparisons. The experience that CachedBattleExp reports is
        // still there afterwards, and the ladder test reads it.
        profile.Battle().ClearBattleData();
    }

    // Throws instead of returning null, so callers may dereference the result at once. The shared
    // pointer keeps the item alive even if a login replaces the inbox.
    std::shared_ptr<const InboxItem> FirstOf(InboxSection section) {
        for (const auto& item : profile.Inbox().GetInboxItems()) {
            if (item->section == section) return item;
        }
        throw std::runtime_error("The inbox has no " + EnumName(section));
    }

    FakeMobileNotifications notifications;
    // This initialiser runs before the constructor's body, which can therefore call Init on the
    // profile.
    Meta::ProfileManager& profile = AddService<IProfileManager, Meta::ProfileManager>();

private:
    /// Starts the program, or starts it again, and logs in.
    void RunProgram(std::optional<Program>& program) {
        // Replaces the Program held before, whose process the callers have already killed. The
        // data folder and game port are those of the server inside the test, so the players carry
        // over and the client finds the program at the same address.
        program.emplace("vorlen-devserver", programHome.Path(), "",
                        std::vector<std::string>{"--data", server.options.dataFolder.string(), "--port", "0",
                                                 "--game-port", std::to_string(server.options.gamePort)});
        // The program can take a login only once it has announced its game port.
        program->WaitForLine("game 127.0.0.1:");
        LogIn();
    }

    /// The program is killed twice: while the request waits for its answer, and after the answer has come.
    void DoOnTheProgram(const std::function<IPromise<>()>& request) {
        // The server inside the test has to let go of the port and the players' folder before the
        // program can take them over.
        LoseConnection([this] { server.Stop(); });
        std::optional<Program> program;
        RunProgram(program);
        // A stopped process still has its socket open but handles nothing, so the request is sure
        // to be waiting when the kill comes. SIGKILL ends a stopped process too.
        program->Signal(SIGSTOP);
        const IPromise<> outcome = request();
        WaitForNetwork([this] { return client.WaitingForResponseState().Value(); });
        // The negative signal number shows that the kill ended the program, and that it had not
        // already exited by itself.
        LoseConnection([&] { EXPECT_EQ(program->End(SIGKILL), -SIGKILL); });
        RunProgram(program);
        // The first run was frozen before the request was made, so this success can only have come
        // from the run that was started after the kill.
        EXPECT_EQ(FailureOf(outcome), "");

        // This time the answer has already come. What the request changed must be in the data
        // folder by now, because the next run has nothing else to start from.
        LoseConnection([&] { program->End(SIGKILL); });
        RunProgram(program);
        // The fresh login holds a session on the program, so killing the program ends that
        // session. The server inside the test then takes the port back, ready for the login that
        // follows and for the next Arrange.
        ExpectSameAsAFreshLogin([&] {
            program->End(SIGKILL);
            server.Start();
        });
    }

    /// The program's day turns at midnight, in real time, and brings new daily quests, which a fresh login would find
    /// where a request left the old ones. The server inside the test runs ahead of the program by the test's clock, so
    /// the two would see the day turn at different moments: a test that could meet midnight starts after it.
    static void WaitForTheDayIfItIsAboutToTurn() {
        using namespace std::chrono;
        constexpr minutes longestTest{3};
        // The remainder is the time since midnight UTC. At 23:58:30 there are 90 seconds left,
        // which is under three minutes, so the test sleeps 91 seconds and goes on at 00:00:01. At
        // 23:50 it goes on at once.
        const auto left = days{1} - system_clock::now().time_since_epoch() % days{1};
        if (left < longestTest) std::this_thread::sleep_for(left + seconds{1});
    }

    void WaitUntilIdle() {
        WaitForNetwork([this] { return !client.WaitingForResponseState().Value(); });
    }

    // Gives the lines that the second set lacks, so the result is empty when the first set lies
    // wholly within the second. Equality needs a call in each direction.
    static std::string Difference(const Mirror& lines, const Mirror& without) {
        std::string text;
        for (const std::string& line : lines) text += without.contains(line) ? "" : line + "\n";
        return text;
    }

    // A member, so that the runs of the program within one test share the folder.
    TemporaryFolder programHome;
};

TEST_P(ProfileMirror, FollowsTheAccountTheShopAndTheMail) {
    Do("rename", [&] { return profile.SetPlayerName("Bea"); });
    Do("change the avatar", [&] { return profile.SetPlayerAvatar("sniper"); });
    // The experience is put there by the server, as no request in this test would earn enough for
    // the level.
    Arrange([](auto& state) { state.mutable_level_info()->set_exp(100'000); });
    Do("level up", [&] { return profile.UpUserLevel(); });
    Do("claim the daily reward", [&] { return profile.ClaimDailyRewards(); });
    Do("buy a chest", [&] { return profile.Shop().BuyLot(LinkToShopLot("royal_chest_lot")); });
    Do("open the mail", [&] { return profile.Inbox().Read(*FirstOf(InboxSection::Mail)); });
    EXPECT_EQ(profile.PlayerInfo().Value().displayName, "Bea");
    // The mirror ignores the read flag of mail, so it is checked here, on an item looked up again
    // after the logins.
    EXPECT_TRUE(FirstOf(InboxSection::Mail)->read);
}

TEST_P(ProfileMirror, FollowsTheUnits) {
    const LinkToUnit rifleman("Humanity/rifleman");
    // Changes the one unit with the rifleman's id and gives it plenty of cards, so that cards do
    // not stand in the way of the upgrades.
    const auto setRifleman = [&](uint32_t level) {
        Arrange([&](auto& state) {
            for (auto& unit : *state.mutable_units()) {
                if (unit.config_id() != rifleman.LinkedObjectId()) continue;
                unit.set_level(level);
                unit.set_cards(1000);
            }
        });
    };
    setRifleman(0);
    Do("level a unit up", [&] { return profile.Units().UnitLevelUp(rifleman); });
    // The next tier is unlocked from the highest level of the current one, so the single level
    // gained above would not do.
    setRifleman(config.GetUnitLevels(rifleman)->GetMaxAvailableLevel());
    Do("unlock a tier", [&] { return profile.Units().UnlockNextTier(rifleman); });
    // The next tier has taken the rifleman's place, so the rifleman itself now counts as locked by
    // tier.
    EXPECT_EQ(profile.Units().GetUnitAvailability(rifleman), UnitAvailability::LockedByTierLevel);
}

TEST_P(ProfileMirror, FollowsTheFortAndTheQuests) {
    IProfileBuildings& buildings = profile.Buildings();
    Do("buy", [&] { return buildings.BuyBuilding(LinkToUnit("Humanity/barracks")); });
    // A bought building starts in the stash. The test edits a copy of its record and sends that as
    // the wish to place it.
    FortBuildingData barracks = buildings.GetStashedBuildingsForActiveRace().at(0);
    barracks.placed = true;
    // The three coordinates differ and one is negative, so a swapped axis or a lost sign would
    // fail the equality check after placing. The same goes for the "null" link in the second place
    // of the units.
    barracks.position = {Cm(-4321), Cm(0), Cm(777)};
    barracks.rotation = 135;
    barracks.units = {LinkToUnit("Humanity/rifleman"), LinkToUnit("null")};
    Do("place", [&] { return buildings.PlaceBuilding(barracks); });
    EXPECT_EQ(buildings.GetBuilding(barracks.instanceId), barracks);
    // The instance id read from the stash is used on through several logins, so it has to stay the
    // same between them.
    Do("upgrade", [&] { return buildings.UpBuildingLevel(barracks.instanceId); });
    Do("stash", [&] { return buildings.StashBuilding(barracks.instanceId); });

    Do("extend the store", [&] { return buildings.ExtendDuplicatesStorage(); });
    Do("fetch the store", [&] { return buildings.FetchDuplicates(); });
    Do("claim the store", [&] { return buildings.ClaimDuplicates(); });
    const LinkToQuest mission("mission_storage");
    // The requests on the store complete this mission. It must be complete but not yet closed
    // here, and closing it brings the count of finished missions to 1.
    EXPECT_TRUE(profile.Quests().CompletedQuestExists(mission));
    Do("close a quest", [&] { return profile.Quests().ClaimQuestReward(mission); });
    EXPECT_EQ(profile.Quests().GetFinishedDailyQuestMissionsCount(), 1u);
}

TEST_P(ProfileMirror, FollowsATutorialTaskThatTheClientReports) {
    const LinkToQuest chain("tutorial_campaign");
    Arrange([&](auto& state) {
        // One task with progress 0, which is the task that the report below names by index 0. A
        // quest with no tasks would leave nothing to report.
        auto& quest = *state.add_quests();
        quest.set_config_id(chain.LinkedObjectId());
        quest.add_tasks(0);
    });
    Do("report the task", [&] { return profile.Quests().ProgressDummyTask(chain, 0); });
    EXPECT_TRUE(profile.Quests().CompletedQuestExists(chain));
    Do("close the chain", [&] { return profile.Quests().ClaimQuestReward(chain); });
    EXPECT_FALSE(profile.Quests().AcitveQuestExists(chain));
}

TEST_P(ProfileMirror, FollowsTheLadder) {
    Do("refresh the opponents", [&] { return profile.Battle().GetEnemies(true); });
    const PvpPlayer enemy = ResultOf(profile.Battle().GetEnemies(false)).players.at(0);
    Win({.battleType = BattleType::PvP, .enemyData = {.hasPvpEnemy = true, .pvpEnemy = enemy}});
    EXPECT_GT(profile.Battle().CachedBattleExp(), 0u);
    // Holds because the player's rating starts from zero: the change from the first battle is then
    // the whole total. It has to be checked before the next Win, which could move the total on.
    EXPECT_EQ(dynamic_cast<const AttackLog&>(*FirstOf(InboxSection::AttackLogs)).ratingDelta,
              profile.PvPSummary().Value().userRating.total);
    // No opponent is given here; the defence log's id alone says whom the revenge is for.
    Win({.revengeBattleLogId = FirstOf(InboxSection::DefenseLogs)->id, .battleType = BattleType::PvP});

    Do("activate a box", [&] { return profile.LootBoxes().ActivateLootBox(0); });
    Do("open a box", [&] { return profile.LootBoxes().OpenLootBox(0, 1000); });
    Arrange([](auto& state) { state.mutable_user_pvp_summary()->set_reward_available(true); });
    Do("claim the season's reward", [&] { return profile.GetPvPSeasonReward(); });
}

TEST_P(ProfileMirror, FollowsTheCampaignAndTheDailyBattles) {
    IProfileCampaign& campaign = profile.Campaign();
    // A copy, so that the iterator found in it stays valid while logins replace the profile's own
    // list.
    const std::vector<ProvinceState> provinces = campaign.GetProvinces();
    const auto target = std::ranges::find_if(provinces, [&](const ProvinceState& province) {
        return campaign.GetProvinceInfoFull(province.id).conquestAvailable;
    });
    ASSERT_NE(target, provinces.end());
    Win({.campaignProvinceId = target->id, .battleType = BattleType::CampaignConquest});
    EXPECT_EQ(campaign.GetProvinceState(target->id).ownerId, campaign.GetPlayerState(CampaignPlayerType::User).id);

    Arrange([](auto& state) {
        // Fills the chest to exactly its own required value. The same edit marks the campaign as
        // completed, which the last request needs.
        state.mutable_campaign()->mutable_chest()->set_current_value(state.campaign().chest().required_value());
        state.mutable_campaign()->set_completed(true);
    });
    Do("open the chest", [&] { return campaign.OpenBattleLootBox(); });
    Do("finish the campaign", [&] { return campaign.FinishCampaign(); });

    Win({.battleType = BattleType::DailyBattle, .dailyBattleChallenge = LinkToChallenge("border_patrol_2")});
    Do("claim a daily battle", [&] { return profile.Quests().ClaimQuestReward(LinkToQuest("border_patrol")); });
}

TEST_P(ProfileMirror, FollowsTheTurnOfTheDay) {
    // Uses up today's reward, so that being able to claim at the end proves that the day has
    // turned.
    Do("claim the daily reward", [&] { return profile.ClaimDailyRewards(); });
    const uint64_t today = profile.Quests().GetDailyQuestData().completeUntil;
    LoseConnection([this] { server->CutConnections(); });
    // One frame of 86,400 seconds, passed while the connection is down. The server's clock moves
    // with the test's, so the login that follows falls on the next day.
    RunFrame(24 * 3600);
    LogIn();
    RunFor(2);
    ExpectSameAsAFreshLogin();
    EXPECT_GT(profile.Quests().GetDailyQuestData().completeUntil, today);
    EXPECT_TRUE(profile.DailyRewardsInfo().canClaim);
}

// The prefix is empty and the suffix is the mishap's name, which gives names such as
// ProfileMirror.FollowsTheUnits/ServerKilled.
INSTANTIATE_TEST_SUITE_P(, ProfileMirror, testing::ValuesIn(EnumValues<Mishap>()),
                         [](const auto& each) { return EnumName(each.param); });

}  // namespace

}  // namespace Vorlen::Testing
