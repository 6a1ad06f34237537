#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vorlen::Testing {

/// An HTTP server on a free loopback port whose answers a test sets by path. Any other path is answered with 404.
class LoopbackHttpServer {
public:
    struct Response {
        std::string body = {};
        int status = 200;
        /// Sent as the Location header.
        std::string location = {};
        /// Promises more bytes than the body has and then falls silent.
        bool stalls = false;
        /// Promises more bytes than the body has and then hangs up.
        bool breaksOff = false;
        /// Sends the body, which must not be empty, again and again without saying how long it is, until the client
        /// hangs up.
        bool endless = false;
        /// Sends the first byte of the body, which must not be empty, and each further one at a call of `Trickle`.
        bool trickles = false;
    };

    struct Request {
        std::string method;
        /// The path with its query, as sent.
        std::string target;
        std::string contentType;
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string Url(const std::string& path = "") const;
    /// From now on, answers GET and POST of `path` (which begins with "/") with this response.
    void Serve(const std::string& path, Response response);
    /// Every request so far, oldest first.
    std::vector<Request> Requests() const;
    /// Sends the next byte of each answer that trickles.
    void Trickle();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Vorlen::Testing
