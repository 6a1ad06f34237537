/*
 * Checks that a database transaction keeps out writes from other threads: such a write has to
 * wait, and must not be undone when the transaction rolls back.
 */
#include <gmock/gmock.h>

#include <thread>

#include "devserver/storage/Database.h"
#include "engine/base/support/TemporaryFolder.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono_literals;
using DevServer::Database;
using messages::devserver::Player;

Player PlayerWith(uint64_t id, uint32_t sessions) {
    Player player;
    player.mutable_profile()->mutable_id()->set_value(id);
    player.set_session_count(sessions);
    return player;
}

TEST(DatabaseTest, AWriteFromAnotherThreadWaitsForATransactionAndOutlastsItsRollback) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "players.db";
    uint64_t first = 0;
    uint64_t second = 0;
    {
        Database database(file);
        database.InTransaction([&] {
            first = database.AddPlayer();
            second = database.AddPlayer();
        });
        // Declared outside the transaction because a jthread joins when destroyed: inside, the
        // rollback would wait for a writer that is itself waiting for the transaction to end.
        std::jthread writer;
        EXPECT_THROW(database.InTransaction([&] {
            database.SavePlayer(PlayerWith(first, 1));
            writer = std::jthread([&] { database.SavePlayer(PlayerWith(second, 7)); });
            // Gives the writer time to run into the open transaction.
            std::this_thread::sleep_for(100ms);
            throw std::runtime_error("refused");
        }),
                     std::runtime_error);
        writer.join();
        EXPECT_EQ(database.LoadPlayer(second)->session_count(), 7);
    }
    // Opened after the first database has closed, so these values come from the file.
    Database reopened(file);
    EXPECT_EQ(reopened.LoadPlayer(first)->session_count(), 0);
    EXPECT_EQ(reopened.LoadPlayer(second)->session_count(), 7);
}

}  // namespace
}  // namespace Vorlen::Testing
