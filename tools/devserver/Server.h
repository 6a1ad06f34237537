#pragma once

#include "data/SharedData/Config/ServerAddress.h"
#include "devserver/Options.h"

namespace Vorlen::DevServer {

/// The local stand-in for the game's servers. It serves on loopback, on threads of its own, for as long as it lives.
class Server {
public:
    /// Throws when the content is missing, a port is taken or the players cannot be stored.
    explicit Server(const Options& options);
    ~Server();

    /// The storage address for a build configuration.
    std::string Url() const;
    ServerAddress GameAddress() const;
    ServerAddress BotAddress() const;
    ServerAddress ValidatorAddress() const;

    // For tests.

    /// Changes the profile of the player who logged in last, and pushes the changes. Nothing can be pushed away: to
    /// remove an entry, use `Options::onNewPlayer`.
    void EditProfile(const ProfileEdit& edit);
    void CutConnections();
    void RefuseNextRequest();
    /// Carries the next request out, and hangs up in place of answering.
    void LoseNextAnswer();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Vorlen::DevServer
