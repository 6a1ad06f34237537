#include "devserver/WebServer.h"

#include <httplib.h>

#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::DevServer {

namespace {

constexpr const char* loopback = "127.0.0.1";
/// No slash and no leading dot, so it cannot lead out of its folder.
const std::string fileName = R"((\w[\w.-]*))";

void Answer(httplib::Response& response, const std::optional<std::string>& body, const char* type) {
    if (body) {
        response.set_content(*body, type);
    } else {
        response.status = 404;
    }
}

}  // namespace

WebServer::WebServer(uint16_t port) : server(std::make_unique<httplib::Server>()) {
    // The library's default would let a second server share the port.
    server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // An idle connection would hold up the stop.
    server->set_keep_alive_max_count(1);
    const int bound = port == 0 ? server->bind_to_any_port(loopback) : server->bind_to_port(loopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(Format("Cannot listen on port {0}", port));
    url = Format("http://{0}:{1}", loopback, bound);
}

WebServer::~WebServer() {
    Stop();
}

void WebServer::Start(const std::filesystem::path& contentFolder, const ServerAddress& gameAddress,
                      std::string_view replayFolder, FindReplay findReplay, RequestWatch onRequest) {
    server->Get(R"(/\d+/server\.json)", [address = ToJson(gameAddress).Compact()](const auto&, auto& response) {
        Answer(response, address, "application/json");
    });
    server->Get(std::string(replayFolder) + fileName, [findReplay](const auto& request, auto& response) {
        Answer(response, findReplay(request.matches[1]), "application/json");
    });
    server->Get(R"((?:/\d+)?/)" + fileName, [contentFolder, onRequest](const auto& request, auto& response) {
        const std::string name = request.matches[1].str();
        if (onRequest) onRequest(name);
        const std::filesystem::path file = contentFolder / name;
        Answer(response, is_regular_file(file) ? std::optional(Files::Read(file)) : std::nullopt,
               "application/octet-stream");
    });

    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!server->is_running()) std::this_thread::yield();
}

void WebServer::Stop() {
    if (!thread.joinable()) return;
    server->stop();
    thread.join();
}

}  // namespace Vorlen::DevServer
