#pragma once

#include <map>

#include "devserver/Game.h"
#include "devserver/SocketServer.h"

namespace Vorlen::DevServer {

/// Speaks the game's protocol: a login, and then one answer for each request.
class GameServer {
public:
    /// What a test can make happen to the next request.
    enum class Mishap { None, Refusal, LostAnswer };

    GameServer(Game& game, uint16_t port, RequestWatch onRequest = {});

    uint16_t Port() const { return sockets.Port(); }

    void CutConnections() { sockets.CutConnections(); }
    void Arrange(Mishap mishap);
    /// Changes the profile of the player who logged in last, and pushes the changes.
    void EditProfile(const ProfileEdit& edit);

private:
    void Serve(TcpSocket& socket);
    Game::Messages Respond(TcpSocket& socket, const Client::ToServer& request);
    Client::LoginResponse LogIn(TcpSocket& socket, const Client::LoginRequest& request);
    void LogOut(TcpSocket& socket);

    Game& game;
    RequestWatch onRequest;

    /// Held while a request is answered, so that pushes and answers keep their order.
    std::mutex mutex;
    /// By player: the one connection that may act for them.
    std::map<uint64_t, TcpSocket*> sessions;
    uint64_t latestPlayer = 0;
    Mishap nextMishap = Mishap::None;

    SocketServer sockets;
};

}  // namespace Vorlen::DevServer
