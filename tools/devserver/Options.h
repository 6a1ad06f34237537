#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/base/Time.h"
#include "engine/scene/BuiltInResources.h"
#include "net/Protobuf/Namespaces.h"

namespace Vorlen::DevServer {

using ProfileEdit = std::function<void(Protobuf::Client::Profile&)>;
/// Hears a content file's name before the file is sent, and a game request's type (as "START_BATTLE") once it has been
/// answered. It is called on the thread that serves the request, which waits for it.
using RequestWatch = std::function<void(const std::string& name)>;

/// What one peer may cost the server. A peer past a limit is hung up on, alone.
struct Limits {
    /// Open at once on each port. More are hung up on at once on the game's, the bots' and the validator's; on the
    /// content port they wait in the system's queue until one of these is done.
    size_t connections = 256;
    /// Between two frames. A bot or validator that has logged in may stay silent for as long as it likes.
    std::chrono::milliseconds idle = std::chrono::seconds(60);
    /// From a frame's first byte to its last; and while answers wait, the longest the peer may take none of them.
    std::chrono::milliseconds stall = std::chrono::seconds(20);
    /// Of answers and pushes that a peer has not yet taken, besides the first. Reading requests on regardless, a
    /// peer that never reads would otherwise cost the server all its memory.
    size_t queuedBytes = 1 << 20;
    /// Of what a peer that has not logged in may have sent ahead of the server. A login is far smaller, and a crowd of
    /// peers that never log in would otherwise hold a frame of the protocol's largest size each.
    size_t greetingBytes = 65'536;
    /// On the content port, which answers one request for each connection: the longest wait for the request's first
    /// bytes, and then for each next ones and for the peer to take the answer.
    std::chrono::seconds request = std::chrono::seconds(5);
};

struct Options {
    /// Where the players are kept.
    std::filesystem::path dataFolder;
    /// Holds the packed content.
    std::filesystem::path applicationFolder = ApplicationFolder();
    /// 0 picks a free port.
    uint16_t httpPort = 0;
    uint16_t gamePort = 0;
    uint16_t botPort = 0;
    uint16_t validatorPort = 0;

    /// New players get none of the tutorial's quests, so the game takes the tutorial for done.
    bool skipTutorial = false;
    /// Changes each new player's starting profile.
    ProfileEdit onNewPlayer;
    /// In Unix seconds; called from the server's threads.
    std::function<double()> clock = Time::Utc;
    uint64_t seed = std::random_device()();
    /// For tests.
    RequestWatch onRequest;
    Limits limits;
};

}  // namespace Vorlen::DevServer
