/*
 * Connects sockets to the game: each connection's loop receives a request, answers it and then
 * reports it to the watcher. Two maps under one mutex tie connections to players, one from
 * connection to player and one from player to the connection that holds the session. A login fills
 * both and leaving clears both. The mutex is not held while the game carries out a request, and a
 * delivery may take it while the player's turn is held, so nothing may wait for a turn with the
 * mutex held.
 */
#include "devserver/GameServer.h"

#include "engine/base/Log.h"

namespace Vorlen::DevServer {

namespace {

void SendAll(Connection& connection, const Game::Messages& messages) {
    for (const Client::ToClient& message : messages) connection.Send(message);
}

}  // namespace

GameServer::GameServer(Game& game, uint16_t port, const Limits& limits, RequestWatch onRequest)
    : game(game),
      onRequest(std::move(onRequest)),
      sockets(port, limits, [this](Connection& connection) { Serve(connection); }) {}

void GameServer::Arrange(Mishap mishap) {
    nextMishap = mishap;
}

void GameServer::EditProfile(const ProfileEdit& edit) {
    uint64_t player = 0;
    {
        // Released before Edit, because the delivery below locks the same mutex again.
        const std::shared_lock lock(mutex);
        player = latestPlayer;
    }
    game.Edit(player, edit, [&](const Game::Messages& push) {
        const std::shared_lock lock(mutex);
        if (const auto session = sessions.find(player); session != sessions.end()) SendAll(*session->second, push);
    });
}

void GameServer::Serve(Connection& connection) {
    const auto leave = [this](Connection* leaver) {
        const std::lock_guard lock(mutex);
        LogOut(*leaver);
    };
    // Serves as a scope guard: its deleter logs the connection out rather than freeing it, and
    // also runs when Receive throws.
    const std::unique_ptr<Connection, decltype(leave)> atTheEnd(&connection, leave);

    for (Client::ToServer request; connection.Receive(request);) {
        Respond(connection, request);
        if (onRequest) onRequest(Client::MsgType_Name(request.type()));
    }
}

void GameServer::Respond(Connection& connection, const Client::ToServer& request) {
    // As it stands, with a type and no body, this is a refusal.
    Client::ToClient answer;
    answer.set_type(request.type());
    try {
        if (request.type() == Client::PING_PONG) {
            answer.mutable_pingpong()->set_server_time(game.Now());
        } else if (request.type() == Client::LOGIN) {
            // LogIn sends its own answer, so this returns past the Send at the end.
            return LogIn(connection, request.login());
        } else {
            std::optional<uint64_t> player;
            {
                const std::shared_lock lock(mutex);
                if (const auto session = players.find(&connection); session != players.end()) {
                    player = session->second;
                }
            }
            // One request uses up the mishap. Pings and logins leave it for the next request of
            // another type.
            const Mishap mishap = nextMishap.exchange(Mishap::None);
            if (player && mishap != Mishap::Refusal) {
                return game.Handle(*player, request, [&](const Game::Messages& messages) {
                    // The change is already stored when the connection closes, so the client has
                    // to repeat the request after a new login, the case that Game::Attempt
                    // recognises.
                    mishap == Mishap::LostAnswer ? connection.Close() : SendAll(connection, messages);
                });
            }
        }
    } catch (const std::exception& failure) {
        Log::Error("Cannot answer {0}: {1}", Client::MsgType_Name(request.type()), failure.what());
    }
    // Reached by pings, failures, arranged refusals and requests from a connection that has no
    // player.
    connection.Send(answer);
}

void GameServer::LogIn(Connection& connection, const Client::LoginRequest& request) {
    {
        const std::lock_guard lock(mutex);
        // Clears the session of a connection that logs in a second time, which would otherwise
        // still point here under the earlier player.
        LogOut(connection);
    }
    Client::ToClient answer;
    answer.set_type(Client::LOGIN);
    *answer.mutable_login() = game.LogIn(request);
    if (!sockets.Admit(connection)) return;
    // Of two logins as one player at once, the one that comes here last keeps the session; the other is told.
    const std::lock_guard lock(mutex);
    latestPlayer = answer.login().profile().id().value();
    // The earlier connection stays open, so that its client shows this notice and not that of a lost connection.
    players[&connection] = latestPlayer;
    if (Connection* earlier = std::exchange(sessions[latestPlayer], &connection)) {
        // The earlier connection no longer has a player, so its further requests are refused, and
        // when it leaves, LogOut finds nothing and the new session survives.
        players.erase(earlier);
        Client::ToClient notice;
        notice.set_type(Client::ANOTHER_LOGIN_DETECTED);
        notice.mutable_another_login_detected();
        earlier->Send(notice);
    }
    // Queued with the mutex still held, so that a push from EditProfile cannot get ahead of the
    // login's answer.
    connection.Send(answer);
}

// The caller holds the mutex exclusively. Does nothing for a connection that never logged in or
// has lost its session.
void GameServer::LogOut(Connection& connection) {
    if (const auto player = players.find(&connection); player != players.end()) {
        sessions.erase(player->second);
        game.LogOut(player->second);
        players.erase(player);
    }
}

}  // namespace Vorlen::DevServer
