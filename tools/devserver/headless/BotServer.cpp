#include "devserver/headless/BotServer.h"

#include "net/Protobuf/battlebot.pb.h"

namespace Vorlen::DevServer {

namespace {

namespace Bot = Protobuf::BattleBot;

void DescribeArmy(const Client::Profile& profile, Bot::LoginResponse& login) {
    *login.mutable_units() = profile.units();
    *login.mutable_cards() = profile.cards();
    login.set_totalpvprating(profile.user_pvp_summary().user_rating().total());
}

void DescribeBattle(const Client::StartBattleResponse& battle, Bot::StartBattleResponse& start) {
    start.set_battle_id(battle.battle_id());
    start.set_random_seed(battle.random_seed());
    *start.mutable_enemy_buildings() = battle.pvp().enemy_buildings();
    *start.mutable_enemy_units() = battle.pvp().enemy_units();
}

}  // namespace

BotServer::BotServer(Game& game, const LoginKey& key, uint16_t port, const Limits& limits)
    : game(game), key(key), sockets(port, limits, [this](Connection& connection) { Serve(connection); }) {}

void BotServer::Serve(Connection& connection) {
    Bot::ToBattleBot letsBattle;
    letsBattle.set_type(Bot::LETS_BATTLE);
    letsBattle.mutable_lets_battle();

    std::optional<Client::Profile> army;
    std::optional<Client::StartBattleResponse> battle;
    size_t battlesStarted = 0;

    for (Bot::ToServer request; connection.Receive(request);) {
        if (request.type() == Bot::LETS_BATTLE) continue;

        // As it stands, with a type and no body, this is a refusal.
        Bot::ToBattleBot answer;
        answer.set_type(request.type());
        if (request.type() == Bot::LOGIN && key.Matches(request.login().key())) {
            if (!sockets.Admit(connection)) return;
            army = game.BotProfile();
            DescribeArmy(*army, *answer.mutable_login());
        } else if (request.type() == Bot::START_BATTLE && army) {
            battle = game.BotBattle(battlesStarted++);
            battle->set_battle_id(++lastBattleId);
            DescribeBattle(*battle, *answer.mutable_start_battle());
        } else if (request.type() == Bot::FINISH_BATTLE && battle &&
                   battle->battle_id() == request.finish_battle().battle_id()) {
            Client::FinishBattleRequest report;
            report.set_replay_data(request.finish_battle().replay_data());
            report.set_result(static_cast<Client::FinishBattleRequest::Result>(request.finish_battle().result()));
            game.OnLadderBattleFinished.Raise({*army, *std::exchange(battle, {}), report});
            answer.mutable_finish_battle();
        }

        connection.Send(answer);
        if (answer.has_login() || answer.has_finish_battle()) connection.Send(letsBattle);
    }
}

}  // namespace Vorlen::DevServer
