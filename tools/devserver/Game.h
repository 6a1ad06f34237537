#pragma once

#include <array>
#include <mutex>

#include "devserver/Gate.h"
#include "devserver/Options.h"
#include "devserver/rules/Turn.h"
#include "devserver/storage/Database.h"
#include "engine/base/Event.h"

namespace Vorlen::DevServer {

/// A battle under the ladder's rules, as it was handed out and as it was reported.
struct FinishedBattle {
    Client::Profile attacker;
    Client::StartBattleResponse start;
    Client::FinishBattleRequest report;
};

/// The rules joined to the stored players, without any network. Each call is one transaction; any thread may call.
/// Requests that concern only their own player are carried out side by side, one at a time for each player.
class Game {
public:
    /// What to send, in order: the changes of the profile, if there are any, and then the answer.
    using Messages = std::vector<Client::ToClient>;
    /// Takes what to send while the player's turn is still held, so that pushes and answers leave in the order that
    /// they were made.
    using Deliver = std::function<void(Messages)>;

    /// Replays are served from this path, below the address `httpUrl`.
    static constexpr std::string_view ReplayFolder = "/replays/";

    Game(Options options, std::string httpUrl);

    /// Of a player or a bot, on the thread that serves them.
    Event<FinishedBattle> OnLadderBattleFinished;

    uint64_t Now() const { return static_cast<uint64_t>(options.clock()); }

    /// A device that is not known gets a new player.
    Client::LoginResponse LogIn(const Client::LoginRequest& request);
    void Handle(uint64_t playerId, const Client::ToServer& request, const Deliver& deliver);
    /// The player has left: they live in the store alone until their next login.
    void LogOut(uint64_t playerId) { database.Forget(playerId); }
    /// Changes a profile outside the rules.
    void Edit(uint64_t playerId, const ProfileEdit& edit, const Deliver& deliver);

    /// A new player's, stored nowhere.
    Client::Profile BotProfile();
    /// Against each of the rivals in turn; it has no id yet.
    Client::StartBattleResponse BotBattle(size_t index);

    std::optional<std::string> Replay(const std::string& name);

private:
    Turn TurnOf(Player& player) { return {content, player, Now(), random}; }

    /// By the first account that the login proves, or else by its device. Lists the accounts that it fails to prove.
    Player FindPlayer(const Client::LoginRequest& request, Client::LoginResponse& answer);
    Player NewPlayer();
    /// Refuses when there is no such player.
    Player StoredPlayer(uint64_t id);
    /// Whether a change reads or writes any more than its own player, or also other players and accounts.
    enum class Reach { Player, Game };

    /// Held over a change of one player's own and its delivery.
    std::mutex& TurnOf(uint64_t playerId) { return turns[playerId % turns.size()]; }
    /// With the player's turn held: runs `change` between two catch-ups on the stored player, stores what it made, and
    /// gives what the client has not seen. With the `Reach` of a player, it shares the game with the other players'
    /// changes.
    Client::Profile Update(uint64_t playerId, Reach reach, const std::function<void(Turn&)>& change);
    Client::Profile Change(uint64_t playerId, const std::function<void(Turn&)>& change);
    void Attempt(Turn& turn, const Client::ToServer& request, Client::ToClient& answer);
    void Answer(Turn& turn, const Client::ToServer& request, Client::ToClient& answer);

    Client::LinkAccountResponse LinkAccount(Turn& turn, const Client::LinkAccountRequest& request);
    Client::PublicProfile PublicProfileOf(Turn& turn, uint64_t id);

    /// Stored logs hold only the path, since the port can differ from run to run.
    Client::Profile WithReplayUrls(Client::Profile profile) const;
    Messages PushOf(const Client::Profile& changes) const;

    const Options options;
    const std::string httpUrl;

    /// Held alone by all but the changes of one player's own, and so by every transaction; those share it. A player's
    /// turn is taken before it, and never while it is held.
    Gate gate;
    /// Ids are counted up, so players rarely share one.
    std::array<std::mutex, 256> turns;
    Content content;
    Database database;
    Dice random;
};

}  // namespace Vorlen::DevServer
