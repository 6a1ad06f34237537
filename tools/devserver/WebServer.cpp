#include "devserver/WebServer.h"

#include <httplib.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <condition_variable>
#include <list>
#include <mutex>

#include "devserver/Connection.h"
#include "devserver/Places.h"
#include "engine/base/FileDescriptor.h"
#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::DevServer {

/// Runs each piece of work on a thread of its own, at most `limit` at once, and joins each once it is done.
class Workers {
public:
    explicit Workers(size_t limit) : limit(limit) {}
    ~Workers() { WaitForAll(); }

    /// Waits for a free place, unless the server is stopping.
    void Run(std::function<void()> work) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return running < limit || isStopping; });
        JoinFinished();
        ++running;
        const auto place = threads.emplace(threads.end());
        *place = std::thread([this, place, work = std::move(work)] {
            work();
            const std::lock_guard done(mutex);
            finished.push_back(std::move(*place));
            threads.erase(place);
            --running;
            changed.notify_all();
        });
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
        JoinFinished();
    }

private:
    /// With the mutex held. Each of them has let go of it for good.
    void JoinFinished() {
        for (std::thread& thread : finished) thread.join();
        finished.clear();
    }

    const size_t limit;
    std::mutex mutex;
    std::condition_variable changed;
    std::list<std::thread> threads;
    std::vector<std::thread> finished;
    size_t running = 0;
    bool isStopping = false;
};

namespace {

using Clock = std::chrono::steady_clock;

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

/// The port only serves files, and reads no request's body: a method that would bring one, or a request that comes with
/// one, is refused before any of it is read.
httplib::Server::HandlerResponse RefuseBodies(const httplib::Request& request, httplib::Response& response) {
    const std::string length = request.get_header_value("Content-Length");
    if (request.method != "GET" && request.method != "HEAD") {
        response.status = 405;
        response.set_header("Allow", "GET, HEAD");
    } else if (request.has_header("Transfer-Encoding") || length.find_first_not_of('0') != std::string::npos) {
        response.status = 413;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

void Answer(httplib::Response& response, const std::optional<std::string>& body, const char* type) {
    if (body) {
        response.set_content(*body, type);
    } else {
        response.status = 404;
    }
}

/// One peer of the content port, that the library reads its request from and writes its answer to. The whole request
/// has to come within `Limits::arrival` of the connection's start, however it trickles in.
class Peer final : public httplib::Stream {
public:
    Peer(socket_t socket, const FileDescriptor& stopping, const Limits& limits)
        : socket_(socket), stopping(stopping), limits(limits), deadline(Clock::now() + limits.arrival) {}

    /// Reads until the request's head has come whole; false when it does not in time, when it is too large, or when
    /// the peer hangs up or is hung up on.
    bool ReadHead() {
        while (received.find("\r\n\r\n") == std::string::npos) {
            if (received.size() > limits.greetingBytes || !ReadMore()) return false;
        }
        answered = Clock::now();
        return true;
    }

    bool is_readable() const override { return taken < received.size() || WaitFor(POLLIN, deadline); }
    bool is_writable() const override { return WaitFor(POLLOUT, Until(0)); }

    /// Gives what `ReadHead` has read first.
    ssize_t read(char* bytes, size_t size) override {
        if (taken == received.size() && !ReadMore()) return -1;
        const size_t count = received.copy(bytes, size, taken);
        taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!WaitFor(POLLOUT, Until(size))) return -1;
        const ssize_t count = send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) sent += static_cast<size_t>(count);
        return count < 0 && IsRetryable() ? 0 : count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = loopback;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = loopback;
        port = 0;
    }
    socket_t socket() const override { return socket_; }

private:
    /// The end of the wait for the peer to take more, with `offered` more bytes to send: `Limits::answer` from now, and
    /// no later than the whole answer's deadline. That deadline counts what is offered and not what the peer has taken,
    /// so that what the system holds for it gives a slow peer no more time.
    Clock::time_point Until(size_t offered) const {
        const auto whole = std::chrono::milliseconds(static_cast<int64_t>((sent + offered) * 1000 / limits.answerRate));
        return std::min(Clock::now() + limits.answer, answered + limits.answer + whole);
    }

    /// False when the time is up, the peer has hung up or the server stops.
    bool ReadMore() {
        while (WaitFor(POLLIN, deadline)) {
            std::array<char, 4096> chunk;
            const ssize_t count = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
            if (count > 0) {
                received.append(chunk.data(), static_cast<size_t>(count));
                return true;
            }
            if (count == 0 || !IsRetryable()) return false;
        }
        return false;
    }

    /// False when the time is up or the server stops.
    bool WaitFor(short events, Clock::time_point until) const {
        std::array<pollfd, 2> waits{{{socket_, events, 0}, {stopping.Get(), POLLIN, 0}}};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        const int ready =
            poll(waits.data(), waits.size(), static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX)));
        return ready > 0 && waits[1].revents == 0 && waits[0].revents != 0;
    }

    const socket_t socket_;
    const FileDescriptor& stopping;
    const Limits& limits;
    const Clock::time_point deadline;
    std::string received;
    size_t taken = 0;
    /// When the request had come whole.
    Clock::time_point answered;
    size_t sent = 0;
};

}  // namespace

/// The library, with each connection served as `Peer` has it and given a place of its own.
class WebServer::Library final : public httplib::Server {
public:
    explicit Library(const Limits& limits)
        : limits(limits), places(limits), stopping(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "Cannot make an event") {}

    socket_t ListeningSocket() const { return svr_sock_; }
    /// Ends the waits of those that are still being read or answered.
    void HangUpOnEveryone() { eventfd_write(stopping.Get(), 1); }

private:
    bool process_and_close_socket(socket_t socket) override {
        Peer peer(socket, stopping, limits);
        bool isAnswered = false;
        if (places.Arrive(&peer,
                          [socket] {
                              shutdown(socket, SHUT_RDWR);
                              return true;
                          }) &&
            peer.ReadHead() && places.Admit(&peer)) {
            bool isClosed = false;
            isAnswered = process_request(peer, true, isClosed, nullptr);
        }
        // Out of the places before the socket closes, so that nobody hangs up on another that takes its number.
        places.Leave(&peer);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isAnswered;
    }

    const Limits& limits;
    Places places;
    const FileDescriptor stopping;
};

WebServer::WebServer(uint16_t port, const Limits& limits)
    : limits(limits),
      // One more than the places, so that a newcomer always finds a thread to take a place in, by hanging up on
      // another.
      workers(std::make_unique<Workers>(limits.newcomers + limits.connections + 1)),
      server(std::make_unique<Library>(this->limits)) {
    // The library's default would let a second server share the port.
    server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server->new_task_queue = [this] { return new Lent(*workers); };
    const int bound = port == 0 ? server->bind_to_any_port(loopback) : server->bind_to_port(loopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(Format("Cannot listen on port {0}", port));
    // The library lets only a handful of connections wait to be taken. Past that, a crowd would make a newcomer wait
    // a second or more to connect.
    listen(server->ListeningSocket(), SOMAXCONN);
    url = Format("http://{0}:{1}", loopback, bound);
}

WebServer::~WebServer() {
    Stop();
}

void WebServer::Start(const std::filesystem::path& contentFolder, const ServerAddress& gameAddress,
                      std::string_view replayFolder, FindReplay findReplay, RequestWatch onRequest) {
    server->set_pre_routing_handler(RefuseBodies);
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
    server->HangUpOnEveryone();
    thread.join();
}

}  // namespace Vorlen::DevServer
