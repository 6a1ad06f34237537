/*
 * Hands finished battles to one logged-in validator and matches its verdicts to them by order
 * alone. Serve checks the login, then takes one battle off the queue for each verdict, while
 * Submit adds to the same queue. The mutex guards the validator's pointer and the queue together.
 */
#include "devserver/headless/ValidatorServer.h"

#include "engine/base/Log.h"
#include "net/Protobuf/validator.pb.h"

namespace Vorlen::DevServer {

namespace Validator = Protobuf::Validator;

ValidatorServer::ValidatorServer(const LoginKey& key, uint16_t port, const Limits& limits)
    : key(key), sockets(port, limits, [this](Connection& connection) { Serve(connection); }) {}

void ValidatorServer::Submit(const FinishedBattle& battle) {
    Validator::ToValidator message;
    message.set_type(Validator::VALIDATE);
    Validator::ValidateRequest& request = *message.mutable_validate();
    request.set_random_seed(battle.start.random_seed());
    *request.mutable_player_units() = battle.attacker.units();
    *request.mutable_player_cards() = battle.attacker.cards();
    *request.mutable_enemy_units() = battle.start.pvp().enemy_units();
    *request.mutable_enemy_buildings() = battle.start.pvp().enemy_buildings();
    request.set_replay_data(battle.report.replay_data());
    request.set_result(static_cast<Validator::ValidateRequest::Result>(battle.report.result()));

    // Queued and sent under one lock, since two interleaved submits could otherwise swap their
    // verdicts.
    const std::lock_guard lock(mutex);
    if (!validator) return;
    awaitedBattles.push_back(battle.start.battle_id());
    validator->Send(message);
}

void ValidatorServer::Serve(Connection& connection) {
    Validator::ToServer received;
    if (!connection.Receive(received)) return;

    Validator::ToValidator welcome;
    welcome.set_type(Validator::LOGIN);
    if (received.type() != Validator::LOGIN || !key.Matches(received.login().key())) {
        // A refusal is the same message without its login part.
        connection.Send(welcome);
        return;
    }

    if (!sockets.Admit(connection)) return;
    const auto leave = [this](Connection* leaver) {
        const std::lock_guard lock(mutex);
        if (validator == leaver) validator = nullptr;
    };
    // Runs on every way out of Serve below, so that Submit keeps no pointer to an ended
    // connection. A validator already replaced leaves its successor's pointer alone.
    const std::unique_ptr<Connection, decltype(leave)> atTheEnd(&connection, leave);
    {
        // Under one lock, so that no battle goes out ahead of the welcome and the earlier
        // validator's unanswered battles do not take the new one's verdicts.
        const std::lock_guard lock(mutex);
        if (Connection* const earlier = std::exchange(validator, &connection)) earlier->Close();
        awaitedBattles.clear();
        welcome.mutable_login();
        connection.Send(welcome);
    }

    while (connection.Receive(received)) {
        const std::lock_guard lock(mutex);
        if (validator != &connection || received.type() != Validator::VALIDATE || awaitedBattles.empty()) continue;
        if (received.validate().success()) {
            Log::Info("The validator accepts battle {0}", awaitedBattles.front());
        } else {
            Log::Warning("The validator rejects battle {0}: {1}", awaitedBattles.front(),
                         received.validate().error_message());
        }
        awaitedBattles.pop_front();
    }
}

}  // namespace Vorlen::DevServer
