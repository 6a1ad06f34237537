#pragma once

#include <optional>
#include <string>

#include "engine/base/Object.h"

namespace Vorlen::App {

/// What the player sees of the connection's troubles: a lost connection, a ban, a required update, another login.
class ServerEventsHandler final : public Object {
public:
    void Listen();
    /// Grants a new round of silent reconnections.
    void ResetReconnection();

private:
    static constexpr int maxSilentReconnectionAttemptsCount = 5;

    void HandleConnectedToServer();
    void HandleConnectionError();
    float SilentReconnectionDelay() const;
    void HandleRetryAnswer(bool retry);
    void HandleBan(uint64_t userId, const std::string& reason);
    void HandleUpdateRequiredReceived();
    void HandleAnotherLoginDetected();

    int silentReconnectionAttemptsCount = 0;
    bool isReconnectingSilently = false;
    /// Logins in a row whose connection was soon lost again: each doubles the wait before the next reconnection.
    int shortConnectionsInARow = 0;
    /// Real time, in seconds, of the login of the connection that is up.
    std::optional<double> connectedAt;
};

}  // namespace Vorlen::App
