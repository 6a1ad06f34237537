#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <thread>
#include <variant>

#include "storage/player.pb.h"

struct sqlite3;

namespace Vorlen::DevServer {

/// The players and their replays, in one SQLite file. Failures are thrown.
///
/// Any thread may call. A transaction has the database to itself: calls from other threads wait until it is over.
/// Outside a transaction each write stands alone.
///
/// It keeps a copy of each player that it has stored or read outside a transaction, until it is told to forget them,
/// so that a player who has not changed is neither read nor written again. Nothing else may write the file while it
/// is open.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// What `work` writes is kept whole, or not at all when it throws.
    void InTransaction(const std::function<void()>& work);

    uint64_t AddPlayer();
    /// Null when there is no such player. What it gives stays as it is, whatever is stored later.
    std::shared_ptr<const messages::devserver::Player> LoadPlayer(uint64_t id);
    /// Writes nothing, and gives false, when the player is as stored.
    bool SavePlayer(const messages::devserver::Player& player);
    /// Drops the copy of a player who is not playing now; the next load reads the file.
    void Forget(uint64_t id);

    /// A credential is a device id or an account. Only its digest is stored.
    std::optional<uint64_t> PlayerOf(const std::string& credential);
    void Link(const std::string& credential, uint64_t playerId);

    std::optional<std::string> LoadReplay(const std::string& name);
    void SaveReplay(const std::string& name, const std::string& json);

private:
    using Value = std::variant<uint64_t, std::string>;

    /// Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<Value> values = {});

    struct Stored {
        messages::devserver::Player player;
        std::string bytes;
    };
    using Kept = std::shared_ptr<const Stored>;

    /// Shares the database with other calls, unless this thread's transaction holds it.
    std::shared_lock<std::shared_mutex> Share();
    bool IsInTransaction() const { return transactionThread == std::this_thread::get_id(); }
    Kept Find(uint64_t id);
    void Keep(uint64_t id, Kept player);

    std::mutex statementsMutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;

    /// Held alone by a transaction, and shared by every other call.
    std::shared_mutex transactionMutex;
    /// The one that holds `transactionMutex` alone, if any.
    std::atomic<std::thread::id> transactionThread;
    /// Only the transaction's thread reads or writes it: by id, the players that it has written.
    std::map<uint64_t, Kept> written;

    std::shared_mutex keptMutex;
    /// By id: the players as they are in the file.
    std::map<uint64_t, Kept> players;
};

}  // namespace Vorlen::DevServer
