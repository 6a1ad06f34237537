#pragma once

#include "data/support/ContentTest.h"
#include "devserver/support/LocalServer.h"
#include "net/ServerAPIClient/ServerAPIClient.h"
#include "net/support/FakeSocialManager.h"
#include "net/support/WaitForNetwork.h"

namespace Vorlen::Testing {

/// The game's content and the real server client, installed, beside a local server that is not yet started.
class LocalServerTest : public ContentTest, protected NetworkOutcomes {
protected:
    LocalServerTest();

    /// Connects, or connects again, and waits for the login.
    void LogIn();
    /// Where the server listens for the game, also while it runs as a program of its own.
    ServerAddress GameAddress() const;
    /// Runs `cut`, and waits until the client has noticed that the connection is gone.
    void LoseConnection(const std::function<void()>& cut);

    LocalServer server;
    FakeSocialManager social;
    Net::ServerAPIClient& client = AddService<IServerAPIClient, Net::ServerAPIClient>();
};

}  // namespace Vorlen::Testing
