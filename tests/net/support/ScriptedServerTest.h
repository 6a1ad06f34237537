#pragma once

#include <gmock/gmock.h>

#include "core/support/ServicesTest.h"
#include "engine/device/support/TemporaryDevice.h"
#include "net/ServerAPIClient/ServerAPIClient.h"
#include "net/support/FakeSocialManager.h"
#include "net/support/ScriptedPeer.h"
#include "net/support/WaitForNetwork.h"

namespace Vorlen::Testing {

/// The real server client, on a real socket, against a peer that the test works.
class ScriptedServerTest : public ServicesTest, protected NetworkOutcomes {
protected:
    static constexpr uint64_t BuildNumber = 42;
    static constexpr const char* SessionId = "secret_00007";

    ScriptedServerTest();

    /// Connects and logs in with this profile, given in protobuf's text form.
    void LogIn(const std::string& profile = "id { value: 7 }");
    /// Answers the login of an attempt that is under way.
    void AcceptLogin(const std::string& profile = "id { value: 7 }");

    TemporaryDevice device;
    FakeSocialManager social;
    ScriptedPeer peer;
    Net::ServerAPIClient& client = AddService<IServerAPIClient, Net::ServerAPIClient>();
    int logins = 0;
};

}  // namespace Vorlen::Testing
