#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <variant>

#include "storage/player.pb.h"

struct sqlite3;

namespace Vorlen::DevServer {

/// The players and their replays, in one SQLite file. Failures are thrown.
///
/// Any thread may call, but a transaction must have the database to itself: nothing else may be called meanwhile but
/// from within `work`. Outside a transaction each write stands alone.
///
/// It keeps a copy of each player that it has stored or read outside a transaction, so that a player who has not
/// changed is neither read nor written again. Nothing else may write the file while it is open.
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

    Kept Find(uint64_t id);
    void Keep(uint64_t id, Kept player);

    std::mutex statementsMutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;

    std::shared_mutex keptMutex;
    /// By id: the players as they are in the file, and those written by the transaction that is open.
    std::map<uint64_t, Kept> players;
    std::map<uint64_t, Kept> written;
    bool isInTransaction = false;
};

}  // namespace Vorlen::DevServer
