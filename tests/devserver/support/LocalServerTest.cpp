/*
 * Connects the client and breaks its connection, each time by waiting for the event that proves
 * it. The wait subscribes before it runs the cause, so an event raised during the cause itself is
 * not missed.
 */
#include "devserver/support/LocalServerTest.h"

namespace Vorlen::Testing {

namespace {

void WaitForEvent(auto& event, const std::function<void()>& cause) {
    const Object listener;
    bool raised = false;
    event.Add(&listener, [&] { raised = true; });
    cause();
    WaitForNetwork([&] { return raised; });
}

}  // namespace

LocalServerTest::LocalServerTest() {
    client.Init(social, services.buildNumber);
}

void LocalServerTest::LogIn() {
    WaitForEvent(client.OnConnectedToServer, [this] { client.Run(GameAddress()); });
}

ServerAddress LocalServerTest::GameAddress() const {
    return {"127.0.0.1", server.options.gamePort};
}

void LocalServerTest::LoseConnection(const std::function<void()>& cut) {
    WaitForEvent(client.OnConnectionError, cut);
}

}  // namespace Vorlen::Testing
