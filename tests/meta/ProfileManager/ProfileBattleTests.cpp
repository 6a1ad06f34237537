
/*
 * Drives the profile's battle section against a fake server whose requests wait until the test
 * answers or refuses them. Events raised on that server change the profile in between. The list
 * heard records the order in which callbacks run.
 */
#include "core/Interfaces/IProfileBattle.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

class ProfileBattles : public ProfileTest {
protected:
    ProfileBattles() { Start(); }

    IProfileBattle& Battle() { return profile->Battle(); }
};

TEST_F(ProfileBattles, ABattleIsRegisteredAndReportedOnce) {
    Listen(Battle().OnBattleStartAttempt, "attempt");
    Battle().OnBattleStarted.Add(this, [this](const BattleStartData& start) {
        heard.push_back(Format("started {0} {1}", start.battleId, start.randomSeed));
    });
    Battle().OnBattleFinished.Add(this, [this](const BattleTotalData& total) {
        heard.push_back(Format("finished {0}", total.endData.ratingDelta));
    });

    const auto refused = Battle().RegisterBattle({});
    server.Refuse();
    EXPECT_TRUE(refused.IsRejected());
    Battle().RegisterBattle({}).Done(this, [this] { heard.push_back("registered"); });
    server.Answer(BattleArguments{.battleId = 7, .randomSeed = 42});
    Battle().FinishBattle({}).Done(this, [this] { heard.push_back("reported"); });
    // While a report is pending a second one throws and sends nothing, so Pending() still holds a
    // single entry.
    EXPECT_THROW(Battle().FinishBattle({}), std::logic_error);
    EXPECT_THAT(server.Pending(), ElementsAre("FinishBattle 7"));
    server.Answer(BattleResult{.ratingDelta = 12});

    EXPECT_THAT(heard, ElementsAre("attempt", "attempt", "registered", "started 7 42", "finished 12", "reported"));
    // Listeners get the server's 12, while the stored totals keep the 0 that was passed in.
    EXPECT_EQ(Battle().BattleTotalData().value().endData.ratingDelta, 0);
}

TEST_F(ProfileBattles, EachBattleShowsItsOwnExperience) {
    server.OnPlayerExperienceUpdate.Raise(1000);
    // The gain counts from the last known total: 1150 - 1000 is 150. The fall from 1200 to 30
    // gives 0 instead of wrapping round, and 40 - 30 gives 10.
    for (const auto& [experience, earned] : {std::pair{1150u, 150u}, {1200, 50}, {30, 0}, {40, 10}}) {
        Battle().FinishBattleLocally({});
        server.OnPlayerExperienceUpdate.Raise(experience);
        Battle().ClearBattleData();
        EXPECT_EQ(Battle().CachedBattleExp(), earned) << experience;
    }
    server.OnPlayerExperienceUpdate.Raise(500);
    EXPECT_EQ(Battle().CachedBattleExp(), 10u);
}

TEST_F(ProfileBattles, OpponentsAreKeptUntilTheirRefresh) {
    const auto asksServer = [this](bool paid) {
        const bool asked = Battle().GetEnemies(paid).IsPending();
        if (asked) server.Answer(PvpOpponentsList{.nextRefreshTime = 100});
        return asked;
    };
    server.time.Set(99);
    EXPECT_TRUE(asksServer(false));
    EXPECT_FALSE(asksServer(false));
    // A paid request goes out even while the list is fresh; the login that follows empties the
    // cache.
    EXPECT_TRUE(asksServer(true));
    LogIn();
    EXPECT_TRUE(asksServer(false));

    Battle().GetEnemies(true);
    server.Refuse();
    EXPECT_EQ(log.Take("Can't get enemies from server! Refused"), 1);
    // The refused paid request left the old list in place, which goes stale at 100, its refresh
    // time.
    EXPECT_FALSE(asksServer(false));
    server.time.Set(100);
    EXPECT_TRUE(asksServer(false));
}

}  // namespace

}  // namespace Vorlen::Testing
