#pragma once

#include "devserver/Server.h"
#include "engine/base/support/TemporaryFolder.h"
#include "engine/device/support/ReservedPort.h"

namespace Vorlen::Testing {

/// The local server inside the test's process, with no players yet, on free ports, with fixed dice and on the test's
/// clock. New players skip the tutorial. Change `options` before the start.
class LocalServer {
    TemporaryFolder data;
    ReservedPort http, game, bot, validator;

public:
    DevServer::Options options{.dataFolder = data.Path(),
                               .httpPort = http.Get(),
                               .gamePort = game.Get(),
                               .botPort = bot.Get(),
                               .validatorPort = validator.Get(),
                               .skipTutorial = true,
                               .seed = 1};

    /// After a stop it comes back on the same ports, with its players.
    void Start() { server.emplace(options); }
    void Stop() { server.reset(); }

    DevServer::Server* operator->() { return &server.value(); }

private:
    std::optional<DevServer::Server> server;
};

}  // namespace Vorlen::Testing
