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
    /// Of peers that have logged in, on each port; a login past it is hung up on. On the content port, of requests
    /// that are being answered.
    size_t connections = 256;
    /// Of peers on each port that have not logged in yet, or on the content port not yet sent their whole request.
    /// When all are taken, the one that came first and still waits to be heard is hung up on, so that a crowd that
    /// never logs in turns away only itself.
    size_t newcomers = 256;
    /// From a connection's start to its login, or on the content port to its request's last byte. What the peer sends
    /// meanwhile does not extend it. Once logged in, a peer may stay silent for as long as it likes.
    std::chrono::milliseconds arrival = std::chrono::seconds(5);
    /// From a frame's first byte to its last; and while answers wait, the longest the peer may take none of them.
    std::chrono::milliseconds stall = std::chrono::seconds(20);
    /// Of answers and pushes that a peer has not yet taken, besides the first. Reading requests on regardless, a
    /// peer that never reads would otherwise cost the server all its memory.
    size_t queuedBytes = 1 << 20;
    /// Of what a peer that has not logged in may have sent ahead of the server, and on the content port of a request's
    /// head. A login is far smaller, and a crowd of peers that never log in would otherwise hold a frame of the
    /// protocol's largest size each.
    size_t greetingBytes = 65'536;
    /// On the content port, which answers one request for each connection: the longest the peer may take to take
    /// each next part of the answer.
    std::chrono::milliseconds answer = std::chrono::seconds(5);
    /// On the content port, the least rate in bytes a second at which a peer must take a whole answer, after its first
    /// `answer`: the one that the game's downloads expect.
    uint64_t answerRate = 4 << 10;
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
