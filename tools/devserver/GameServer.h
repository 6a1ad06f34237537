#pragma once

#include <atomic>
#include <map>
#include <shared_mutex>

#include "devserver/Game.h"
#include "devserver/SocketServer.h"

namespace Vorlen::DevServer {

/// Speaks the game's protocol: a login, and then one answer for each request.
class GameServer {
public:
    /// What a test can make happen to the next request.
    enum class Mishap { None, Refusal, LostAnswer };

    GameServer(Game& game, uint16_t port, const Limits& limits, RequestWatch onRequest = {});

    uint16_t Port() const { return sockets.Port(); }

    void CutConnections() { sockets.CutConnections(); }
    void Arrange(Mishap mishap);
    /// Changes the profile of the player who logged in last, and pushes the changes.
    void EditProfile(const ProfileEdit& edit);

private:
    void Serve(Connection& connection);
    void Respond(Connection& connection, const Client::ToServer& request);
    void LogIn(Connection& connection, const Client::LoginRequest& request);
    void LogOut(Connection& connection);

    Game& game;
    RequestWatch onRequest;

    /// Guards what follows; never held while a request or a login is carried out.
    std::shared_mutex mutex;
    /// By player: the one connection that may act for them; and the other way round.
    std::map<uint64_t, Connection*> sessions;
    std::map<const Connection*, uint64_t> players;
    uint64_t latestPlayer = 0;
    std::atomic<Mishap> nextMishap = Mishap::None;

    SocketServer sockets;
};

}  // namespace Vorlen::DevServer
