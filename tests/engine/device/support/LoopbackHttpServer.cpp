/*
 * Serves prepared answers over real sockets, one connection at a time, on a thread of its own.
 * Each request is read whole, recorded and matched by path, and the answer can also stall, break
 * off, trickle or never end. The test's thread and the server's share the answers, requests and
 * trickling sockets under one mutex. Destruction interrupts the listener and the current
 * connection, so that the thread can be joined.
 */
#include "engine/device/support/LoopbackHttpServer.h"

#include <fmt/format.h>
#include <array>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/device/TcpSocket.h"

namespace Vorlen::Testing {
namespace {

bool ReadMore(TcpSocket& socket, std::string& text) {
    std::array<char, 4096> chunk;
    const size_t count = socket.Read(chunk);
    text.append(chunk.data(), count);
    return count > 0;
}

std::string Header(const std::string& head, const std::string& name) {
    // The leading line break keeps a name from matching inside another header or the request line.
    // The 4 added below covers that break and the ": ".
    const size_t line = head.find("\r\n" + name + ": ");
    if (line == std::string::npos) return "";
    const size_t value = line + name.size() + 4;
    return head.substr(value, head.find("\r\n", value) - value);
}

}  // namespace

struct LoopbackHttpServer::State {
    void Run() {
        while (std::shared_ptr<TcpSocket> socket = listener.Accept()) {
            try {
                Answer(socket);
            } catch (const std::runtime_error&) {
                // A client that abandons its request is no fault of the server's.
            }
        }
    }

    void Answer(const std::shared_ptr<TcpSocket>& socket) {
        {
            // Checking the flag and publishing the socket under one lock leaves no gap: either the
            // destructor finds the socket to interrupt, or this sees the flag and returns.
            const std::lock_guard lock(mutex);
            if (isStopping) return;
            current = socket;
        }
        std::string text;
        while (text.find("\r\n\r\n") == std::string::npos) {
            if (!ReadMore(*socket, text)) return;
        }
        const std::string head = text.substr(0, text.find("\r\n\r\n") + 4);
        Request request;
        std::istringstream(head) >> request.method >> request.target;
        request.contentType = Header(head, "Content-Type");
        request.body = text.substr(head.size());
        // The leading "0" turns a missing header into 0 and leaves a value such as "12" at 12,
        // since stoul reads decimal here.
        while (request.body.size() < std::stoul("0" + Header(head, "Content-Length"))) {
            if (!ReadMore(*socket, request.body)) return;
        }
        const Response response = Record(request);
        if (response.endless) {
            // Without a Content-Length, the client reads on until the connection closes.
            socket->Write(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n\r\n", response.status));
            while (socket->Write(response.body)) continue;
            return;
        }
        if (response.trickles) {
            // The first byte goes out at once, so the body must not be empty; Trickle sends the
            // rest.
            socket->Write(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                      response.status, response.body.size(), response.body.front()));
            const std::lock_guard lock(mutex);
            trickling.push_back({socket, response.body, 1});
            return;
        }
        // Holding the socket keeps the connection open. An answer that breaks off promises the
        // same extra byte, but its socket is let go and closes early.
        if (response.stalls) stalled.push_back(socket);
        socket->Write(fmt::format(
            "HTTP/1.1 {} -\r\nConnection: close\r\nLocation: {}\r\nContent-Length: {}\r\n\r\n{}", response.status,
            response.location, response.body.size() + (response.stalls || response.breaksOff ? 1 : 0), response.body));
    }

    Response Record(const Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const auto found = responses.find(request.target.substr(0, request.target.find('?')));
        return found == responses.end() ? Response{.status = 404} : found->second;
    }

    struct Trickling {
        std::shared_ptr<TcpSocket> socket;
        std::string body;
        size_t sent = 0;
    };

    TcpListener listener{0};
    std::vector<std::shared_ptr<TcpSocket>> stalled;

    std::mutex mutex;
    std::map<std::string, Response> responses;
    std::vector<Request> requests;
    std::vector<Trickling> trickling;
    std::weak_ptr<TcpSocket> current;
    bool isStopping = false;

    // Declared last, so the thread starts when the other members are ready and is joined before
    // they are destroyed.
    std::jthread thread{[this] { Run(); }};
};

LoopbackHttpServer::LoopbackHttpServer() : state(std::make_unique<State>()) {}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The lock ends with this body, before the state is destroyed, so the thread can still take
    // the mutex on its way out.
    const std::lock_guard lock(state->mutex);
    state->isStopping = true;
    state->listener.Interrupt();
    if (const auto socket = state->current.lock()) socket->Interrupt();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state->listener.Port(), path);
}

void LoopbackHttpServer::Serve(const std::string& path, Response response) {
    const std::lock_guard lock(state->mutex);
    state->responses[path] = std::move(response);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void LoopbackHttpServer::Trickle() {
    const std::lock_guard lock(state->mutex);
    for (State::Trickling& answer : state->trickling) {
        // One byte for each call: of "abc", 'a' went with the header, and two calls send 'b' and
        // 'c'. Later calls send nothing.
        if (answer.sent < answer.body.size()) answer.socket->Write(answer.body.substr(answer.sent++, 1));
    }
}

}  // namespace Vorlen::Testing
