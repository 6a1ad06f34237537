#include "devserver/Server.h"

#include "data/Bundles/BundlesHelper.h"
#include "devserver/GameServer.h"
#include "devserver/WebServer.h"
#include "devserver/headless/BotServer.h"
#include "devserver/headless/ValidatorServer.h"

namespace Vorlen::DevServer {

struct Server::Parts {
    explicit Parts(const Options& options)
        : web(options.httpPort, options.limits),
          game(options, web.Url()),
          loginKey(options.dataFolder),
          validatorServer(loginKey, options.validatorPort, options.limits),
          botServer(game, loginKey, options.botPort, options.limits),
          gameServer(game, options.gamePort, options.limits, options.onRequest) {
        game.OnLadderBattleFinished.Add(&validatorServer, &ValidatorServer::Submit);
    }

    WebServer web;
    Game game;
    LoginKey loginKey;
    ValidatorServer validatorServer;
    BotServer botServer;
    GameServer gameServer;
};

Server::Server(const Options& options) : parts(std::make_unique<Parts>(options)) {
    parts->web.Start(
        options.applicationFolder / BundlesHelper::PackagedFolderName, GameAddress(), Game::ReplayFolder,
        [&game = parts->game](const std::string& name) { return game.Replay(name); }, options.onRequest);
}

// The web server is made first, for its address, but must not outlast the game that it reads from.
Server::~Server() {
    parts->web.Stop();
}

std::string Server::Url() const {
    return parts->web.Url();
}

ServerAddress Server::GameAddress() const {
    return {"127.0.0.1", parts->gameServer.Port()};
}

ServerAddress Server::BotAddress() const {
    return {"127.0.0.1", parts->botServer.Port()};
}

ServerAddress Server::ValidatorAddress() const {
    return {"127.0.0.1", parts->validatorServer.Port()};
}

void Server::EditProfile(const ProfileEdit& edit) {
    parts->gameServer.EditProfile(edit);
}

void Server::CutConnections() {
    parts->gameServer.CutConnections();
}

void Server::RefuseNextRequest() {
    parts->gameServer.Arrange(GameServer::Mishap::Refusal);
}

void Server::LoseNextAnswer() {
    parts->gameServer.Arrange(GameServer::Mishap::LostAnswer);
}

}  // namespace Vorlen::DevServer
