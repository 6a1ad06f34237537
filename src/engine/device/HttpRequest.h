#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Vorlen::inline Engine {

/// One HTTP transfer that never blocks: its owner calls `Poll` once per frame, and any number can run side by side.
/// Only http and https addresses are followed. Destroying the request abandons the transfer.
class HttpRequest {
public:
    /// An answer whose body would be longer than `maxBodyBytes` ends as a network error, at its first byte too many.
    /// `timeout` bounds the whole transfer, in real time; zero sets no bound.
    static HttpRequest Get(const std::string& url, size_t maxBodyBytes, std::chrono::milliseconds timeout = {});
    static HttpRequest Post(const std::string& url, const std::string& body, const std::string& contentType,
                            size_t maxBodyBytes, std::chrono::milliseconds timeout = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Moves the transfer on; true once it has ended, well or badly.
    bool Poll();

    /// The bytes received so far: its size is the progress.
    const std::string& Body() const;
    /// The status of the response; 0 until the end, and when none came.
    int StatusCode() const;
    /// The transfer ended without a whole response.
    bool IsNetworkError() const;
    /// The server answered with a status of 400 or more.
    bool IsHttpError() const;
    /// What went wrong; empty when nothing did.
    const std::string& Error() const;

private:
    struct Transfer;

    HttpRequest(const std::string& url, size_t maxBodyBytes, std::chrono::milliseconds timeout);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace Vorlen::inline Engine
