#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "data/SharedData/Config/ServerAddress.h"
#include "devserver/Options.h"

namespace httplib {
class Server;
}

namespace Vorlen::DevServer {

class Workers;

/// Stands in for the content storage: the packed bundles and the game server's address, for any build number, and the
/// stored replays. Nothing else can be reached through it. Each connection is served on a thread of its own. It has
/// `Limits::arrival` to send its whole request, with a place among the newcomers meanwhile, and then one among those
/// being answered (see `Places`), which it must take at `Limits::answerRate` at least, so that a crowd of silent or
/// trickling peers holds up no one but itself.
class WebServer {
public:
    using FindReplay = std::function<std::optional<std::string>(const std::string& name)>;

    /// Takes the port, so that the address is known; nothing is answered before `Start`.
    WebServer(uint16_t port, const Limits& limits);
    ~WebServer();

    const std::string& Url() const { return url; }

    void Start(const std::filesystem::path& contentFolder, const ServerAddress& gameAddress,
               std::string_view replayFolder, FindReplay findReplay, RequestWatch onRequest = {});
    void Stop();

private:
    class Library;

    const Limits limits;
    const std::unique_ptr<Workers> workers;
    std::unique_ptr<Library> server;
    std::string url;
    std::thread thread;
};

}  // namespace Vorlen::DevServer
