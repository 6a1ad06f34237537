#include "devserver/headless/ValidatorServer.h"

#include "engine/base/Log.h"
#include "net/Protobuf/validator.pb.h"
#include "net/Transport/Frames.h"

namespace Vorlen::DevServer {

namespace Validator = Protobuf::Validator;

ValidatorServer::ValidatorServer(const LoginKey& key, uint16_t port)
    : key(key), sockets(port, [this](TcpSocket& socket) { Serve(socket); }) {}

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

    const std::lock_guard lock(mutex);
    if (!validator) return;
    awaitedBattles.push_back(battle.start.battle_id());
    try {
        validator->Write(Net::MakeFrame(message));
    } catch (const std::system_error&) {
        validator->Interrupt();
    }
}

void ValidatorServer::Serve(TcpSocket& socket) {
    Net::FrameReader reader;
    Validator::ToServer received;
    if (!reader.Receive(socket, received)) return;

    Validator::ToValidator welcome;
    welcome.set_type(Validator::LOGIN);
    if (received.type() != Validator::LOGIN || !key.Matches(received.login().key())) {
        socket.Write(Net::MakeFrame(welcome));
        return;
    }

    const auto leave = [this](TcpSocket* leaver) {
        const std::lock_guard lock(mutex);
        if (validator == leaver) validator = nullptr;
    };
    const std::unique_ptr<TcpSocket, decltype(leave)> atTheEnd(&socket, leave);
    {
        const std::lock_guard lock(mutex);
        if (TcpSocket* const earlier = std::exchange(validator, &socket)) earlier->Interrupt();
        awaitedBattles.clear();
        welcome.mutable_login();
        socket.Write(Net::MakeFrame(welcome));
    }

    while (reader.Receive(socket, received)) {
        const std::lock_guard lock(mutex);
        if (validator != &socket || received.type() != Validator::VALIDATE || awaitedBattles.empty()) continue;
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
