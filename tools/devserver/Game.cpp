/*
 * Carries out logins, requests and edits on stored players and hands back the messages to send. A
 * request takes its player's turn, then the gate, loads a copy of the player, lets the rules
 * change it, saves it and compares it with what was loaded. The difference becomes a push that
 * goes ahead of the answer. The turn lasts until delivery is over, while the gate is released once
 * the change is stored. Logins take the gate alone and run in a transaction, as do edits and
 * requests that reach beyond their own player.
 */
#include "devserver/Game.h"

#include "devserver/rules/Account.h"
#include "devserver/rules/Ladder.h"
#include "devserver/rules/Mail.h"
#include "devserver/rules/Rules.h"
#include "engine/base/Digest.h"
#include "engine/base/Secret.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::DevServer {

namespace {

/// Names an account, which anyone can do.
std::string AccountCredential(const auto& account) {
    return Format("account {0} {1}", static_cast<int>(account.account_type()), account.account_value());
}

/// Proves it. The value's length keeps one account's value and proof from reading as another's.
std::string ProofCredential(const auto& account, std::string_view proof) {
    // Without the length, value "a b" with proof "c" and value "a" with proof "b c" would both end
    // in "a b c". With it they end in "3 a b c" and "1 a b c".
    return Format("proof {0} {1} {2} {3}", static_cast<int>(account.account_type()), account.account_value().size(),
                  account.account_value(), proof);
}

/// The player that an account of a known type is linked to, when its proof was issued to that player.
std::optional<uint64_t> ProvenOwner(Database& database, const auto& account) {
    // Both credentials must lead to the same player. If neither is linked, the two empty results
    // are equal and the empty owner is returned.
    if (!Client::AccountType_IsValid(account.account_type()) || account.account_proof().empty()) return {};
    const std::optional<uint64_t> owner = database.PlayerOf(AccountCredential(account));
    return owner == database.PlayerOf(ProofCredential(account, account.account_proof())) ? owner : std::nullopt;
}

}  // namespace

Game::Game(Options options, std::string httpUrl)
    : options(options),
      httpUrl(std::move(httpUrl)),
      content(options.applicationFolder),
      database(options.dataFolder / "players.db"),
      random(options.seed) {}

Client::LoginResponse Game::LogIn(const Client::LoginRequest& request) {
    const std::lock_guard lock(gate);
    Client::LoginResponse answer;
    // One transaction covers a new player, its device link and its replay, so that a failure does
    // not leave some of them behind.
    database.InTransaction([&] {
        Player player = FindPlayer(request, answer);
        // Attempt compares this count with the one stored beside the last change, to tell a
        // request repeated after a new login from one repeated within the session.
        player.set_session_count(player.session_count() + 1);
        player.set_build_number(request.build_number());
        Turn turn = TurnOf(player);
        Rules::CatchUp(turn);
        database.SavePlayer(player);

        *answer.mutable_profile() = WithReplayUrls(player.profile());
        answer.set_session_id(Account::SessionId(player, player.session_count()));
        answer.set_server_time(turn.now);
    });
    return answer;
}

Player Game::FindPlayer(const Client::LoginRequest& request, Client::LoginResponse& answer) {
    Require(!request.device_id().empty(), "the login names no device");
    // A proven account wins over the device. The search stops at the first one, so accounts listed
    // after it are not reported as failed.
    for (const auto& account : request.additional_auth()) {
        if (const auto id = ProvenOwner(database, account)) return StoredPlayer(*id);
        answer.add_failed_auth_list(account.account_type());
    }
    const std::string device = "device " + request.device_id();
    if (const auto id = database.PlayerOf(device)) return StoredPlayer(*id);

    Player player = NewPlayer();
    database.Link(device, player.profile().id().value());
    return player;
}

Player Game::NewPlayer() {
    Player player;
    // The id comes first because the replay's name contains it.
    const uint64_t id = database.AddPlayer();
    player.mutable_profile()->mutable_id()->set_value(id);
    player.set_skips_tutorial(options.skipTutorial);
    Turn turn = TurnOf(player);
    Account::Found(turn);

    const std::string replay = Format("first-attack-{0}.json", id);
    // The path given to Welcome has to end in the name that the replay is saved under, as Replay
    // looks it up by that name. Player 7 gets first-attack-7.json.
    database.SaveReplay(replay, ToJson(Mail::Welcome(turn, std::string(ReplayFolder) + replay)).Compact());
    Rules::CatchUp(turn);
    if (options.onNewPlayer) options.onNewPlayer(turn.Profile());
    return player;
}

void Game::Handle(uint64_t playerId, const Client::ToServer& request, const Deliver& deliver) {
    // Held until deliver returns, and also while OnLadderBattleFinished is raised. Neither may
    // call Handle or Edit for a player with the same mutex, which is not recursive: with 256 of
    // them, players 3 and 259 share one.
    const std::lock_guard turn(TurnOf(playerId));
    Client::ToClient answer;
    std::optional<FinishedBattle> finished;
    // These two also read other players, or write accounts.
    const bool reachesFurther = request.type() == Client::LINK_ACCOUNT || request.type() == Client::GET_PUBLIC_PROFILE;
    Client::Profile changes = Update(playerId, reachesFurther ? Reach::Game : Reach::Player, [&](Turn& turn) {
        // Copied before the attempt, because carrying out the report can change both the profile
        // and the stored battle.
        if (request.type() == Client::FINISH_BATTLE && turn.player.battle().request().has_pvp()) {
            finished = {turn.Profile(), turn.player.battle().answer(), request.finish_battle()};
        }
        Attempt(turn, request, answer);
    });
    // A refusal leaves the answer without a body, and then nothing is raised.
    if (finished && answer.has_finish_battle()) OnLadderBattleFinished.Raise(*finished);
    // The client puts the new tier in the old one's place itself.
    if (request.type() == Client::UNLOCK_NEXT_UNIT_TIER) changes.clear_units();

    Messages messages = PushOf(changes);
    answer.set_type(request.type());
    messages.push_back(std::move(answer));
    deliver(std::move(messages));
}

void Game::Edit(uint64_t playerId, const ProfileEdit& edit, const Deliver& deliver) {
    const std::lock_guard turn(TurnOf(playerId));
    // The edit can throw, as it runs outside Attempt: the exception reaches the caller and nothing
    // is delivered. When nothing changed, deliver still runs, with an empty list.
    deliver(PushOf(Update(playerId, Reach::Game, [&](Turn& turn) { edit(turn.Profile()); })));
}

// The caller holds the player's turn. A shared gate lets other players' changes run alongside,
// while the exclusive one keeps them out for the length of the transaction.
Client::Profile Game::Update(uint64_t playerId, Reach reach, const std::function<void(Turn&)>& change) {
    if (reach == Reach::Player) {
        // A single write is a transaction of its own.
        const std::shared_lock lock(gate);
        return Change(playerId, change);
    }
    const std::lock_guard lock(gate);
    Client::Profile changes;
    database.InTransaction([&] { changes = Change(playerId, change); });
    return changes;
}

Client::Profile Game::Change(uint64_t playerId, const std::function<void(Turn&)>& change) {
    // Taken before the first catch-up, so the result also tells the client what changed through
    // time alone. The loaded player is const and stays as the basis of the comparison, so the work
    // is done on a copy.
    const std::shared_ptr<const Player> before = database.LoadPlayer(playerId);
    Require(before != nullptr, "there is no such player");
    Player player = *before;
    Turn turn = TurnOf(player);
    Rules::CatchUp(turn);
    change(turn);
    Rules::CatchUp(turn);
    // Most requests change nothing, which the stored bytes show at once.
    if (!database.SavePlayer(player)) return {};
    return Rules::Changes(before->profile(), player.profile());
}

Player Game::StoredPlayer(uint64_t id) {
    const std::shared_ptr<const Player> player = database.LoadPlayer(id);
    Require(player != nullptr, "there is no such player");
    return *player;
}

// Runs a request and undoes it when the rules refuse it. An accepted request that changed the
// profile is remembered with its answer, in case the client repeats it. Exceptions other than
// Refusal pass through, and Change then never reaches SavePlayer.
void Game::Attempt(Turn& turn, const Client::ToServer& request, Client::ToClient& answer) {
    // Most requests change nothing, which the bytes show at less cost than a copy of the player would.
    const std::string before = turn.player.SerializeAsString();
    const auto asBefore = [&] {
        Player player;
        player.ParseFromString(before);
        return player;
    };
    const std::string digest = Digest::Md5(request.SerializeAsString());
    try {
        Answer(turn, request, answer);
        // The cheap comparison of bytes comes first. A change outside the profile alone is kept,
        // but does not replace the remembered one.
        if (turn.player.SerializeAsString() == before ||
            Rules::Changes(asBefore().profile(), turn.Profile()).ByteSizeLong() == 0) {
            return;
        }
        // There is room for one change, so an earlier request that is sent again is no longer
        // recognised. The answer is stored without its type, which Handle sets afterwards.
        auto& exchange = *turn.player.mutable_last_change();
        exchange.set_request_digest(digest);
        exchange.set_session(turn.player.session_count());
        *exchange.mutable_answer() = answer;
    } catch (const Refusal& refusal) {
        // Drops whatever the rules had altered before they refused.
        turn.player = asBefore();
        // A claim that comes again after a new login was carried out, but its answer was lost with the connection.
        const auto& last = turn.player.last_change();
        // Suppose a claim was made in session 4 and its answer lost. After the next login the
        // count is 5, the repeat is refused by the rules, and 4 differs from 5, so the stored
        // answer is sent. The session then becomes 5, and a third attempt in that session is
        // refused.
        if (last.request_digest() == digest && last.session() != turn.player.session_count()) {
            answer = last.answer();
            turn.player.mutable_last_change()->set_session(turn.player.session_count());
        } else {
            answer.Clear();
            Log::Info("Refused {0}: {1}", Client::MsgType_Name(request.type()), refusal.what());
        }
    }
}

// The first two cases use the database, which the rules do not get. Another case that reads other
// players or writes links must also be added to reachesFurther in Handle, or it would run under
// the shared gate and outside a transaction.
void Game::Answer(Turn& turn, const Client::ToServer& request, Client::ToClient& answer) {
    if (request.type() == Client::LINK_ACCOUNT) {
        *answer.mutable_link_account() = LinkAccount(turn, request.link_account());
    } else if (request.type() == Client::GET_PUBLIC_PROFILE) {
        *answer.mutable_get_public_profile()->mutable_public_profile() =
            PublicProfileOf(turn, request.get_public_profile().user_id());
    } else {
        Rules::Answer(turn, request, answer);
    }
}

Client::LinkAccountResponse Game::LinkAccount(Turn& turn, const Client::LinkAccountRequest& request) {
    Require(Client::AccountType_IsValid(request.account_type()), "the account is of no known type");
    Require(!request.account_value().empty(), "the request names no account");
    const uint64_t id = turn.Profile().id().value();
    const std::optional<uint64_t> owner = database.PlayerOf(AccountCredential(request));
    Client::LinkAccountResponse answer;
    // An account without an owner counts as the player's own, so linking for the first time and
    // linking again take the same path.
    if (owner.value_or(id) == id) {
        // Each link issues a proof of its own, so that a device that lost its proof can link again.
        answer.set_success(true);
        answer.set_account_proof(NewSecret());
        database.Link(AccountCredential(request), id);
        database.Link(ProofCredential(request, answer.account_proof()), id);
    } else if (ProvenOwner(database, request) == owner) {
        const Player other = StoredPlayer(*owner);
        answer.mutable_existing_account()->set_nickname(other.profile().name().value());
        answer.mutable_existing_account()->set_level(other.profile().level_info().level());
    }
    return answer;
}

Client::PublicProfile Game::PublicProfileOf(Turn& turn, uint64_t id) {
    // Rivals are looked up first, as they need no stored player. For other ids StoredPlayer
    // refuses when there is none.
    if (const auto rival = Ladder::RivalsProfile(turn, id)) return *rival;
    Player player = StoredPlayer(id);
    // This turn works on a copy that is not saved.
    Turn theirs = TurnOf(player);
    return Account::PublicProfileOf(theirs);
}

Client::Profile Game::BotProfile() {
    Player bot;
    Turn turn = TurnOf(bot);
    Account::Found(turn);
    return bot.profile();
}

Client::StartBattleResponse Game::BotBattle(size_t index) {
    Player bot;
    Turn turn = TurnOf(bot);
    const auto& rivals = content.ServerSettings().rivals;
    Require(!rivals.empty(), "there are no rivals");
    Client::StartBattleResponse battle;
    battle.set_random_seed(static_cast<int32_t>(turn.Roll(0, INT32_MAX)));
    // The index wraps round: with 5 rivals, index 7 describes the one at position 2.
    Ladder::DescribeDefence(turn, rivals[index % rivals.size()], battle);
    return battle;
}

std::optional<std::string> Game::Replay(const std::string& name) {
    const std::shared_lock lock(gate);
    return database.LoadReplay(name);
}

Client::Profile Game::WithReplayUrls(Client::Profile profile) const {
    for (Client::PostMessage& post : *profile.mutable_post_messages()) {
        // Reads through the const accessor first, since calling mutable_battle_log on each post
        // would add an empty log to those that have none.
        if (post.battle_log().replay_url().starts_with(ReplayFolder)) {
            post.mutable_battle_log()->mutable_replay_url()->insert(0, httpUrl);
        }
    }
    return profile;
}

Game::Messages Game::PushOf(const Client::Profile& changes) const {
    // No changes give an empty list, so Handle sends the answer alone.
    if (changes.ByteSizeLong() == 0) return {};
    Client::ToClient push;
    push.set_type(Client::PROFILE_CHANGES);
    *push.mutable_profile_changes()->mutable_profile() = WithReplayUrls(changes);
    return {push};
}

}  // namespace Vorlen::DevServer
