#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace messages::devserver {
class Player;
}

namespace Vorlen::DevServer {

/// The players and their replays, in one SQLite file. For one thread at a time; failures are thrown.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// What `work` writes is kept whole, or not at all when it throws.
    void InTransaction(const std::function<void()>& work);

    uint64_t AddPlayer();
    std::optional<messages::devserver::Player> LoadPlayer(uint64_t id);
    void SavePlayer(const messages::devserver::Player& player);

    /// A credential is a device id or an account. Only its digest is stored.
    std::optional<uint64_t> PlayerOf(const std::string& credential);
    void Link(const std::string& credential, uint64_t playerId);

    std::optional<std::string> LoadReplay(const std::string& name);
    void SaveReplay(const std::string& name, const std::string& json);

private:
    using Value = std::variant<uint64_t, std::string>;

    /// Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<Value> values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Vorlen::DevServer
