/*
 * Stores players, credentials and replays through one SQLite connection, with copies of players in
 * memory. Calls first share `transactionMutex`, which a transaction holds alone; its own thread is
 * recognised by id and passes without locking. Each statement goes through `Run`, one at a time. A
 * player saved in a transaction waits in `written`, which only that thread sees, and moves to
 * `players` after the commit, so the shared copies never show work that was rolled back.
 */
#include "devserver/storage/Database.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <sqlite3.h>

#include "engine/base/Digest.h"

namespace Vorlen::DevServer {

using messages::devserver::Player;

namespace {

/// The same player always gives the same bytes, in whatever order its maps were filled.
std::string BytesOf(const Player& player) {
    // The inner block ends the streams before `bytes` is returned: the coded stream hands over its
    // last buffered bytes, and trims the string, only when it is destroyed.
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        player.SerializeToCodedStream(&coded);
    }
    return bytes;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, so it is owned before the check and
    // closed when the constructor throws.
    connection.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error("Cannot open " + file.string() + ": " + sqlite3_errstr(result));

    // A commit then outlasts a killed server without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // A lock held by another connection is waited for up to 5 seconds before a statement fails.
    Run("PRAGMA busy_timeout = 5000");
    Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, state BLOB)");
    Run("CREATE TABLE IF NOT EXISTS credentials (digest BLOB PRIMARY KEY, player INTEGER NOT NULL)");
    Run("CREATE TABLE IF NOT EXISTS replays (name BLOB PRIMARY KEY, json BLOB NOT NULL)");
}

// `work` runs on the calling thread and must not start another transaction, because the mutex
// cannot be taken twice by one thread.
void Database::InTransaction(const std::function<void()>& work) {
    const std::lock_guard alone(transactionMutex);
    transactionThread = std::this_thread::get_id();
    const auto over = [this](Database*) {
        written.clear();
        transactionThread = std::thread::id();
    };
    // Declared after `alone`, and so destroyed before it: `written` and the thread's id are
    // cleared while the mutex is still held, whether the work succeeds or throws.
    const std::unique_ptr<Database, decltype(over)> atTheEnd(this, over);
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // SQLite ends the transaction by itself on some errors. A `ROLLBACK` would then fail, and
        // its error would hide the one that is being handled.
        if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
        throw;
    }
    for (auto& [id, player] : written) Keep(id, std::move(player));
}

uint64_t Database::AddPlayer() {
    const auto shared = Share();
    Run("INSERT INTO players DEFAULT VALUES");
    return static_cast<uint64_t>(sqlite3_last_insert_rowid(connection.get()));
}

std::shared_ptr<const Player> Database::LoadPlayer(uint64_t id) {
    const auto shared = Share();
    Kept kept = Find(id);
    if (!kept) {
        // A row that `AddPlayer` has just made holds NULL, which `Run` gives as an empty string.
        // Only a missing row gives no value, and so a null player.
        auto bytes = Run("SELECT state FROM players WHERE id = ?", {id});
        if (!bytes) return nullptr;
        Player player;
        if (!player.ParseFromString(*bytes)) throw std::runtime_error("Player " + std::to_string(id) + " is damaged");
        kept = std::make_shared<const Stored>(std::move(player), std::move(*bytes));
        // Within a transaction the row may be one that it has only just added.
        if (!IsInTransaction()) Keep(id, kept);
    }
    // The pointer shows the player but owns the whole `Stored`, so it outlives a later save or
    // `Forget`.
    return {kept, &kept->player};
}

bool Database::SavePlayer(const Player& player) {
    const auto shared = Share();
    const uint64_t id = player.profile().id().value();
    std::string bytes = BytesOf(player);
    // Comparing bytes works because `BytesOf` is deterministic. Only a kept copy is compared;
    // without one the row is written.
    if (const Kept kept = Find(id); kept && kept->bytes == bytes) return false;
    Run("UPDATE players SET state = ? WHERE id = ?", {bytes, id});
    Kept stored = std::make_shared<const Stored>(player, std::move(bytes));
    if (IsInTransaction()) {
        written.insert_or_assign(id, std::move(stored));
    } else {
        Keep(id, std::move(stored));
    }
    return true;
}

void Database::Forget(uint64_t id) {
    const auto shared = Share();
    const std::lock_guard lock(keptMutex);
    players.erase(id);
}

std::shared_lock<std::shared_mutex> Database::Share() {
    // This thread already holds the mutex alone and would wait for itself. The empty lock owns
    // nothing and releases nothing.
    if (IsInTransaction()) return {};
    return std::shared_lock(transactionMutex);
}

Database::Kept Database::Find(uint64_t id) {
    if (IsInTransaction()) {
        // The transaction must see its own writes, which are newer than the shared copies.
        if (const auto found = written.find(id); found != written.end()) return found->second;
    }
    const std::shared_lock lock(keptMutex);
    const auto found = players.find(id);
    return found != players.end() ? found->second : nullptr;
}

void Database::Keep(uint64_t id, Kept player) {
    const std::lock_guard lock(keptMutex);
    players.insert_or_assign(id, std::move(player));
}

std::optional<uint64_t> Database::PlayerOf(const std::string& credential) {
    const auto shared = Share();
    const auto id = Run("SELECT player FROM credentials WHERE digest = ?", {Digest::Md5(credential)});
    // `Run` reads every column as bytes, and SQLite turns an integer into its decimal text: player
    // 42 comes back as "42".
    return id ? std::optional<uint64_t>(std::stoull(*id)) : std::nullopt;
}

void Database::Link(const std::string& credential, uint64_t playerId) {
    const auto shared = Share();
    Run("INSERT OR REPLACE INTO credentials VALUES (?, ?)", {Digest::Md5(credential), playerId});
}

std::optional<std::string> Database::LoadReplay(const std::string& name) {
    const auto shared = Share();
    return Run("SELECT json FROM replays WHERE name = ?", {name});
}

void Database::SaveReplay(const std::string& name, const std::string& json) {
    const auto shared = Share();
    Run("INSERT OR REPLACE INTO replays VALUES (?, ?)", {name, json});
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<Value> values) {
    // Held to the end, so that the error message, which belongs to the connection, is that of this
    // statement.
    const std::lock_guard lock(statementsMutex);
    sqlite3_stmt* prepared = nullptr;
    // The result can be passed over, since a failure leaves `prepared` null, which is checked
    // below.
    sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    const auto fail = [this] {
        return std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection.get()));
    };
    if (!statement) throw fail();

    int position = 0;
    for (const Value& value : values) {
        if (const auto* bytes = std::get_if<std::string>(&value)) {
            // SQLite does not copy the bytes. They live in the caller's list, which outlasts the
            // statement. Parameters are numbered from 1, hence the increment first.
            sqlite3_bind_blob64(prepared, ++position, bytes->data(), bytes->size(), SQLITE_STATIC);
        } else {
            sqlite3_bind_int64(prepared, ++position, static_cast<sqlite3_int64>(std::get<uint64_t>(value)));
        }
    }

    // One step is enough: a write is complete after it, and a query is read for its first row
    // alone.
    const int result = sqlite3_step(prepared);
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) throw fail();
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    // Copied now, as the column's memory goes when the statement is finalised.
    return std::string(bytes, bytes + sqlite3_column_bytes(prepared, 0));
}

}  // namespace Vorlen::DevServer
