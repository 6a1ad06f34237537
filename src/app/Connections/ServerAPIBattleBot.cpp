/*
 * Turns the bot's calls into protocol messages, and the service's messages into events and settled
 * promises. Run logs in with the build number, so Init has to come before it. StartBattle and
 * FinishBattle each send a request and keep a promise, which OnMessage resolves when an answer of
 * the same type arrives. There is one slot for each kind of request, so a call has to wait until
 * the one before it is answered.
 */
#include "app/Connections/ServerAPIBattleBot.h"

#include "data/SharedData/Battle/BattleTotalData.h"
#include "engine/base/Serialisation.h"
#include "net/Protobuf/battlebot.pb.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::App {

VORLEN_COMPONENT(ServerAPIBattleBot);

namespace {

namespace Bot = Protobuf::BattleBot;

Bot::ToServer Envelope(Bot::MsgType type) {
    Bot::ToServer message;
    message.set_type(type);
    return message;
}

}  // namespace

void ServerAPIBattleBot::Run(const ServerAddress& settings) {
    Connect(settings, Bot::ToBattleBot::default_instance(), Envelope(Bot::LOGIN), buildNumber);
}

IPromise<BattleArguments> ServerAPIBattleBot::StartBattle(const BattleStartData& battleStartData) {
    const BattleDeck& deck = battleStartData.playerData.battleDeck;
    Bot::ToServer request = Envelope(Bot::START_BATTLE);
    Bot::StartBattleRequest& start = *request.mutable_start_battle();
    for (const LinkToUnit& unit : deck.units) start.add_units_config_ids(unit.LinkedObjectId());
    // The hero shares the list with the units and comes last: units A and B with hero C go out as
    // A, B, C.
    if (deck.gorlass.HasValue()) start.add_units_config_ids(deck.gorlass.LinkedObjectId());
    for (const LinkToCard& card : deck.skills) start.add_ability_cards_config_ids(card.LinkedObjectId());
    Ask(std::move(request));
    // Filling the slot after sending loses no answer, because OnMessage is called from OnUpdate
    // and not from within Ask.
    return started = Deferred<BattleArguments>::GetFromPool();
}

IPromise<BattleResult> ServerAPIBattleBot::FinishBattle(uint64_t battleId, const BattleTotalData& battleTotalData) {
    Bot::ToServer request = Envelope(Bot::FINISH_BATTLE);
    Bot::FinishBattleRequest& finish = *request.mutable_finish_battle();
    finish.set_battle_id(battleId);
    finish.set_result(Net::ToResult<Bot::FinishBattleRequest>(battleTotalData.endData.resultType));
    finish.set_replay_data(ToJson(battleTotalData.battleRecord).Compact());
    finish.set_stars_count(static_cast<uint32_t>(battleTotalData.endData.starsCount));
    Ask(std::move(request));
    return finished = Deferred<BattleResult>::GetFromPool();
}

void ServerAPIBattleBot::OnMessage(const Protobuf::Message& message) {
    // The cast holds because Run passes a ToBattleBot as the prototype of incoming messages.
    const auto& received = static_cast<const Bot::ToBattleBot&>(message);
    if (received.type() == Bot::LOGIN) {
        if (!received.has_login()) return Lose("refuses the login key");
        const Bot::LoginResponse& login = received.login();
        OnUserLogin.Raise(Net::ToStates(login.units()), Net::ConvertEach(login.cards(), Net::ToCard),
                          login.totalpvprating());
    } else if (received.type() == Bot::LETS_BATTLE) {
        Bot::ToServer answer = Envelope(Bot::LETS_BATTLE);
        // Access through the mutable getter marks the empty body as present.
        answer.mutable_lets_battle();
        // Send and not Ask, as no reply is due. It comes before the event, so that requests made
        // by a listener follow this answer.
        Send(std::move(answer));
        OnLetsBattleCommand.Raise();
    } else if (received.type() == Bot::START_BATTLE && started) {
        if (!received.has_start_battle()) return Lose("refuses to start the battle");
        const Bot::StartBattleResponse& start = received.start_battle();
        const EnemyBuild enemy{Net::ConvertEach(start.enemy_buildings(), Net::ToBuilding),
                               Net::ToStates(start.enemy_units())};
        // The slot is emptied before the promise resolves, so a handler may start another battle
        // at once and its new promise stays. A repeated answer finds the slot empty and is
        // ignored.
        std::exchange(started, {})
            .Resolve({.enemyBuild = enemy, .battleId = start.battle_id(), .randomSeed = start.random_seed()});
    } else if (received.type() == Bot::FINISH_BATTLE && finished) {
        if (!received.has_finish_battle()) return Lose("refuses the battle's result");
        // The result is a default one; only the presence of the answer's body counts.
        std::exchange(finished, {}).Resolve({});
    }
}

void ServerAPIBattleBot::OnLost() {
    // Promises still waiting are not settled here, so the event is what tells the bot of the end.
    OnConnectionLost.Raise();
}

}  // namespace Vorlen::App
