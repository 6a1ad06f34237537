#include "devserver/GameServer.h"

#include "engine/base/Log.h"
#include "net/Transport/Frames.h"

namespace Vorlen::DevServer {

namespace {

/// A connection that has broken is left for its reader to notice.
void Send(TcpSocket& socket, const Game::Messages& messages) {
    std::string frames;
    for (const Client::ToClient& message : messages) frames += Net::MakeFrame(message);
    try {
        socket.Write(frames);
    } catch (const std::system_error&) {
        socket.Interrupt();
    }
}

}  // namespace

GameServer::GameServer(Game& game, uint16_t port, RequestWatch onRequest)
    : game(game), onRequest(std::move(onRequest)), sockets(port, [this](TcpSocket& socket) { Serve(socket); }) {}

void GameServer::Arrange(Mishap mishap) {
    const std::lock_guard lock(mutex);
    nextMishap = mishap;
}

void GameServer::EditProfile(const ProfileEdit& edit) {
    const std::lock_guard lock(mutex);
    const Game::Messages push = game.Edit(latestPlayer, edit);
    if (sessions.contains(latestPlayer)) Send(*sessions[latestPlayer], push);
}

void GameServer::Serve(TcpSocket& socket) {
    const auto leave = [this](TcpSocket* leaver) {
        const std::lock_guard lock(mutex);
        LogOut(*leaver);
    };
    const std::unique_ptr<TcpSocket, decltype(leave)> atTheEnd(&socket, leave);

    Net::FrameReader reader;
    for (Client::ToServer request; reader.Receive(socket, request);) {
        {
            const std::lock_guard lock(mutex);
            Send(socket, Respond(socket, request));
        }
        if (onRequest) onRequest(Client::MsgType_Name(request.type()));
    }
}

Game::Messages GameServer::Respond(TcpSocket& socket, const Client::ToServer& request) {
    // As it stands, with a type and no body, this is a refusal.
    Client::ToClient answer;
    answer.set_type(request.type());
    try {
        const auto* session = Find(
            sessions, [](const auto& entry) { return entry.second; }, &socket);
        if (request.type() == Client::PING_PONG) {
            answer.mutable_pingpong()->set_server_time(game.Now());
        } else if (request.type() == Client::LOGIN) {
            *answer.mutable_login() = LogIn(socket, request.login());
        } else if (const Mishap mishap = std::exchange(nextMishap, Mishap::None);
                   session && mishap != Mishap::Refusal) {
            const Game::Messages messages = game.Handle(session->first, request);
            if (mishap == Mishap::LostAnswer) socket.Interrupt();
            return messages;
        }
    } catch (const std::exception& failure) {
        Log::Error("Cannot answer {0}: {1}", Client::MsgType_Name(request.type()), failure.what());
    }
    return {answer};
}

Client::LoginResponse GameServer::LogIn(TcpSocket& socket, const Client::LoginRequest& request) {
    LogOut(socket);
    const Client::LoginResponse answer = game.LogIn(request);
    latestPlayer = answer.profile().id().value();
    // The earlier connection stays open, so that its client shows this notice and not that of a lost connection.
    if (TcpSocket* earlier = std::exchange(sessions[latestPlayer], &socket)) {
        Client::ToClient notice;
        notice.set_type(Client::ANOTHER_LOGIN_DETECTED);
        notice.mutable_another_login_detected();
        Send(*earlier, {notice});
    }
    return answer;
}

void GameServer::LogOut(TcpSocket& socket) {
    std::erase_if(sessions, [&](const auto& session) { return session.second == &socket; });
}

}  // namespace Vorlen::DevServer
