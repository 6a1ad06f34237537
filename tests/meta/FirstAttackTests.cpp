/*
 * Logs a new device in to the development server, fetches the replay named in a battle log entry
 * and runs it again to its end.
 */
#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "battle/support/BattleTest.h"
#include "devserver/Game.h"
#include "engine/base/Serialisation.h"
#include "engine/base/support/TemporaryFolder.h"

namespace Vorlen::Testing {
namespace {

using FirstAttackTest = BattleTest;

TEST_F(FirstAttackTest, TheReplayThatANewPlayerFindsEndsAsItsLogSays) {
    const TemporaryFolder folder;
    DevServer::Game game({.dataFolder = folder.Path()}, "");
    DevServer::Client::LoginRequest login;
    login.set_device_id("device");
    const auto entry = game.LogIn(login).profile().post_messages(1).battle_log();
    // Replay() takes the bare name, so the folder prefix is cut off the URL.
    const std::string name = entry.replay_url().substr(DevServer::Game::ReplayFolder.size());
    const auto record = ParseJson<BattleRecord>(game.Replay(name).value()).value();
    ASSERT_TRUE(Battle::CanReplay(record));

    Start(record);
    // The limit of one tick past the recorded end stops a battle that diverges from running on.
    EXPECT_TRUE(TickUntil([this] { return !battle->IsPlaying(); }, record.endBattleTick + 1));
    EXPECT_FALSE(entry.victory());
    EXPECT_EQ(Tracker().GetBattleTotalData().endData.resultType, BattleResultType::Victory);
}

}  // namespace
}  // namespace Vorlen::Testing
