#include "net/support/ScriptedServerTest.h"

namespace Vorlen::Testing {

ScriptedServerTest::ScriptedServerTest() {
    client.Init(social, BuildNumber);
    client.OnConnectedToServer.Add(this, [this] { ++logins; });
}

void ScriptedServerTest::LogIn(const std::string& profile) {
    client.Run(peer.Address());
    AcceptLogin(profile);
    // A peer that hangs up with a ping unread resets the connection, and what it sent last may be lost.
    WaitForNetwork([this] { return peer.Pings() > 0; });
}

void ScriptedServerTest::AcceptLogin(const std::string& profile) {
    ASSERT_EQ(peer.Receive().type(), Protobuf::Client::LOGIN);
    const int before = logins;
    peer.Send(
        Format("type: LOGIN login {{ session_id: '{0}' server_time: 1000 profile {{ {1} }} }}", SessionId, profile));
    WaitForNetwork([&] { return logins > before; });
}

}  // namespace Vorlen::Testing
