#pragma once

#include <deque>

#include "devserver/Game.h"
#include "devserver/SocketServer.h"
#include "devserver/headless/LoginKey.h"

namespace Vorlen::DevServer {

/// Has finished battles checked by the validator that logged in last, and logs its verdicts. They change no reward.
class ValidatorServer final : public Object {
public:
    ValidatorServer(const LoginKey& key, uint16_t port, const Limits& limits = {});

    uint16_t Port() const { return sockets.Port(); }

    /// Without a validator, the battle goes unchecked.
    void Submit(const FinishedBattle& battle);

private:
    void Serve(Connection& connection);

    const LoginKey& key;

    std::mutex mutex;
    Connection* validator = nullptr;
    /// A verdict names no battle; they come in the order asked.
    std::deque<uint64_t> awaitedBattles;

    SocketServer sockets;
};

}  // namespace Vorlen::DevServer
