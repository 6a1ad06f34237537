/*
 * Plays battles through one lab and compares whole runs tick by tick. Start data is played to a
 * finished battle, whose record is then replayed, and the first difference must be an empty string
 * at any frame pace. Stored battles are read from a folder and checked the same way, so a changed
 * outcome fails here.
 */
#include <gtest/gtest.h>

#include "battle/support/BattleLab.h"
#include "battle/support/SampleBattles.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

namespace Vorlen::Testing {
namespace {

class Replays : public testing::Test {
protected:
    // Runs after each test body while the lab is still alive, so an unexpected error fails a test
    // whose own expectations all held.
    ~Replays() override { EXPECT_EQ(lab.unexpectedErrors, (std::map<std::string, int>())); }

    BattleLab lab;
};

TEST_F(Replays, ABattleAndItsReplayAgreeAtEveryTickWhateverTheFrames) {
    const std::pair<const char*, BattleLab::Frames> paces[] = {
        {"one call", {}},
        {"short frames", [] { return 1.0 / 60; }},
        {"long frames", [] { return 0.33; }},
        {"irregular frames", [] { return Random::Range(0.001f, 0.3f); }},
    };
    for (int seed = 100; seed < 104; ++seed) {
        // The irregular frames are drawn anew for every battle, and the same on every run.
        Random::Seed(seed);
        const BattleStartData data = VariedBattle(lab.content, seed);
        const auto battle = lab.Play(data);
        // A battle without an end or without commands would agree with its replay while proving
        // little, so both are ruled out first.
        ASSERT_NE(battle->total.endData.resultType, BattleResultType::Unknown);
        ASSERT_FALSE(battle->total.battleRecord.deferredSpawns.empty());
        for (const auto& [name, frames] : paces) {
            SCOPED_TRACE(Format("battle {0}, {1}", seed, name));
            EXPECT_EQ(battle->FirstDifference(*lab.Play(data, frames)), "");
            EXPECT_EQ(battle->FirstDifference(*lab.Replay(battle->total.battleRecord, frames)), "");
        }
    }
}

TEST_F(Replays, ADifferenceIsNamedByItsTickAndUnit) {
    const auto battle = lab.Play(AttackOn(lab.content, "tutorial", SampleArmy(lab.content, 0), 1));
    BattleRecord record = battle->total.battleRecord;
    DeferredSpawn& first = record.deferredSpawns.front();
    // The record is a copy, so only the replay sees the moved spawn.
    first.position.x -= 1;
    // Only the start of the message is compared; the rest is left open.
    const std::string where = Format("tick {0}, unit {1}_", first.tickNumber, first.linkToUnit);
    EXPECT_EQ(battle->FirstDifference(*lab.Replay(record)).substr(0, where.size()), where);
}

TEST_F(Replays, StoredBattlesPlayAsTheyAlwaysHave) {
    const auto folder = std::filesystem::path(VORLEN_STORED_BATTLES);
    // With an empty folder the loop below would pass without checking anything.
    ASSERT_FALSE(std::filesystem::is_empty(folder));
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(lab.Check(FromJson<StoredBattle>(Json::Parse(Files::Read(file.path())))), "")
            << file.path().filename()
            << ": if the rules or the balance were meant to change, run scripts/store-battles.sh";
    }
}

}  // namespace
}  // namespace Vorlen::Testing
