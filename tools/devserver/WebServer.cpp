#include "devserver/WebServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::DevServer {

/// Runs each piece of work on a thread of its own, at most `limit` at once.
class Workers {
public:
    explicit Workers(size_t limit) : limit(limit) {}

    /// Waits for a free place, unless the server is stopping.
    void Run(std::function<void()> work) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return running < limit || isStopping; });
        ++running;
        std::thread([this, work = std::move(work)] {
            work();
            // Under the lock, so that the last one is done with this before `WaitForAll` returns.
            const std::lock_guard done(mutex);
            --running;
            changed.notify_all();
        }).detach();
    }

    /// From then on, `Run` waits no more.
    void Stop() {
        const std::lock_guard lock(mutex);
        isStopping = true;
        changed.notify_all();
    }

    void WaitForAll() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return running == 0; });
    }

private:
    const size_t limit;
    std::mutex mutex;
    std::condition_variable changed;
    size_t running = 0;
    bool isStopping = false;
};

namespace {

/// Lends the workers to the library, which takes its queue for its own.
class Lent final : public httplib::TaskQueue {
public:
    explicit Lent(Workers& workers) : workers(workers) {}

    void enqueue(std::function<void()> work) override { workers.Run(std::move(work)); }
    void shutdown() override { workers.WaitForAll(); }

private:
    Workers& workers;
};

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

WebServer::WebServer(uint16_t port, const Limits& limits)
    : workers(std::make_unique<Workers>(limits.connections)), server(std::make_unique<httplib::Server>()) {
    socket_t listening = INVALID_SOCKET;
    // Called by the bind below, and only then. The library's default would let a second server share the port.
    server->set_socket_options([&listening](socket_t socket) {
        listening = socket;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // An idle connection would hold up the stop.
    server->set_keep_alive_max_count(1);
    // The wait for a request's first bytes; the library counts it in whole seconds.
    server->set_keep_alive_timeout(std::max<time_t>(limits.request.count(), 1));
    server->set_read_timeout(limits.request);
    server->set_write_timeout(limits.request);
    server->new_task_queue = [this] { return new Lent(*workers); };
    const int bound = port == 0 ? server->bind_to_any_port(loopback) : server->bind_to_port(loopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(Format("Cannot listen on port {0}", port));
    // The library lets only a handful of connections wait to be taken. Past that, a crowd would make a newcomer wait
    // a second or more to connect.
    listen(listening, SOMAXCONN);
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
    workers->Stop();
    server->stop();
    thread.join();
}

}  // namespace Vorlen::DevServer
