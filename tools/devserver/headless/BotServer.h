#pragma once

#include "devserver/Game.h"
#include "devserver/SocketServer.h"
#include "devserver/headless/LoginKey.h"

namespace Vorlen::DevServer {

/// Gives each bot a new player's army, and one battle after another against the ladder's rivals in turn. Nothing of a
/// bot is stored.
class BotServer {
public:
    BotServer(Game& game, const LoginKey& key, uint16_t port, const Limits& limits = {});

    uint16_t Port() const { return sockets.Port(); }

private:
    void Serve(Connection& connection);

    Game& game;
    const LoginKey& key;
    std::atomic<uint64_t> lastBattleId = 0;

    SocketServer sockets;
};

}  // namespace Vorlen::DevServer
