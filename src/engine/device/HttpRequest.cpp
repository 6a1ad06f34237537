/*
 * Runs one libcurl easy handle inside a multi handle of its own, so that the transfer advances
 * only while Poll is called. The constructor sets the options, and Post adds its body before the
 * first Poll. From then on libcurl hands received bytes to AppendToBody, and Finish records the
 * outcome that the accessors read. Transfer lives on the heap because libcurl holds its address,
 * which must not change when an HttpRequest is moved.
 */
#include "engine/device/HttpRequest.h"

#include <curl/curl.h>
#include <stdexcept>

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 8;
constexpr long receiveBufferBytes = 256 * 1024;
/// Bounds the work of one frame on a fast link.
constexpr int maxReadsPerPoll = 32;

}  // namespace

struct HttpRequest::Transfer {
    // The easy handle leaves the multi handle before either is freed, and the header list goes
    // last because libcurl uses it without copying it. Either handle may be null here, when the
    // constructor throws.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static size_t AppendToBody(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more are taken, while 11 are all dropped and end the transfer.
        if (count > transfer.maxBodyBytes - transfer.body.size()) {
            transfer.isTooLong = true;
            return CURL_WRITEFUNC_ERROR;
        }
        // The headers have arrived by the first body byte, so a declared length is known here and
        // one reservation is enough.
        if (transfer.body.empty()) transfer.ReserveDeclaredLength();
        transfer.body.append(bytes, count);
        return count;
    }

    /// An answer that says how long it is is received without copies as it grows.
    void ReserveDeclaredLength() {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0 && static_cast<uint64_t>(length) <= maxBodyBytes) body.reserve(static_cast<size_t>(length));
    }

    void Finish(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        statusCode = static_cast<int>(status);
        result = outcome;
        isDone = true;
        // Tested first, because an abort by AppendToBody reaches here as a mere write error. A
        // status such as 404 leaves the result at CURLE_OK, so it is looked at last and the body
        // of the error page is kept.
        if (isTooLong || result == CURLE_FILESIZE_EXCEEDED) {
            error = Format("The answer is longer than {0} bytes", maxBodyBytes);
        } else if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (statusCode >= 400) {
            error = "HTTP " + std::to_string(statusCode);
        }
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    size_t maxBodyBytes = 0;
    bool isTooLong = false;
    bool isDone = false;
    CURLcode result = CURLE_OK;
    int statusCode = 0;
    std::string body;
    std::string error;
};

HttpRequest::HttpRequest(const std::string& url, size_t maxBodyBytes, std::chrono::milliseconds timeout) {
    // Runs once in the process, at the first request; the kept result makes each later constructor
    // fail too if it failed.
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfer = std::make_unique<Transfer>();
    transfer->maxBodyBytes = maxBodyBytes;
    CURL* easy = transfer->easy;
    if (startUp != CURLE_OK || !easy || !transfer->multi) throw std::runtime_error("Cannot start the HTTP client");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // Redirects are held to the same protocols as the first address. A ninth redirect ends the
    // transfer as a network error.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // A proxy named by the environment cannot reach a server on this device.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for a slow name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    // Refuses at once an answer that says it is too long.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<uint64_t>(maxBodyBytes, INT64_MAX)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(transfer->multi, easy);
}

// These are defaulted here, where Transfer is a complete type, because the unique_ptr must be able
// to delete it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, size_t maxBodyBytes, std::chrono::milliseconds timeout) {
    return {url, maxBodyBytes, timeout};
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& body, const std::string& contentType,
                              size_t maxBodyBytes, std::chrono::milliseconds timeout) {
    HttpRequest request(url, maxBodyBytes, timeout);
    Transfer& transfer = *request.transfer;
    transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
    // The size must be set before the body: libcurl copies at the next call, and without a size it
    // would stop at the first zero byte. Thanks to the copy, the caller's text need not outlive
    // this function.
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(transfer.easy, CURLOPT_COPYPOSTFIELDS, body.data());
    return request;
}

bool HttpRequest::Poll() {
    for (int reads = 0; !transfer->isDone && reads < maxReadsPerPoll; ++reads) {
        int count = 0;
        curl_multi_perform(transfer->multi, &count);
        if (const CURLMsg* message = curl_multi_info_read(transfer->multi, &count)) {
            transfer->Finish(message->data.result);
        } else if (curl_multi_wait(transfer->multi, nullptr, 0, 0, &count) != CURLM_OK || count == 0) {
            // The wait of zero milliseconds only asks whether a socket is ready now. When none is,
            // the rest is left to the next call.
            break;
        }
    }
    return transfer->isDone;
}

const std::string& HttpRequest::Body() const {
    return transfer->body;
}

int HttpRequest::StatusCode() const {
    return transfer->statusCode;
}

bool HttpRequest::IsNetworkError() const {
    // False while the transfer still runs, since the result starts as CURLE_OK, so ask only after
    // Poll has returned true. An answer that is too long counts here even when its status was 200.
    return transfer->result != CURLE_OK;
}

bool HttpRequest::IsHttpError() const {
    return !IsNetworkError() && transfer->statusCode >= 400;
}

const std::string& HttpRequest::Error() const {
    return transfer->error;
}

}  // namespace Vorlen::inline Engine
