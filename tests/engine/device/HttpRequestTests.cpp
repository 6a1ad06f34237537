/*
 * Runs HTTP requests against a server on this machine and checks how each ends: with a body, an
 * error status or a network error. Requests advance by polling, so the tests poll them to the end
 * through Finished, or by hand where one must stay unfinished.
 */
#include "engine/device/HttpRequest.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/device/TcpSocket.h"
#include "engine/device/support/LoopbackHttpServer.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono_literals;

constexpr size_t Unbounded = SIZE_MAX;

HttpRequest Finished(HttpRequest request) {
    while (!request.Poll()) std::this_thread::sleep_for(1ms);
    return request;
}

TEST(HttpRequest, GetFollowsARedirectAndPostSendsItsBody) {
    LoopbackHttpServer server;
    const std::string large(3'000'000, 'x');
    server.Serve("/old", {.status = 302, .location = "/new"});
    server.Serve("/new", {.body = large});

    // The bound equals the body's size, so this also shows that an answer of exactly the allowed
    // length passes.
    const HttpRequest get = Finished(HttpRequest::Get(server.Url("/old"), large.size()));
    EXPECT_EQ(get.StatusCode(), 200);
    EXPECT_EQ(get.Error(), "");
    // Compared outside EXPECT_EQ, which would print megabytes on a failure.
    EXPECT_TRUE(get.Body() == large);

    // The explicit length keeps the null byte inside the body; without it the string would end
    // after the brace.
    const std::string body("{\0}", 3);
    Finished(HttpRequest::Post(server.Url("/new?x=1"), body, "application/json", large.size()));
    const auto seen = server.Requests().back();
    EXPECT_EQ(seen.method + " " + seen.target + " " + seen.contentType, "POST /new?x=1 application/json");
    EXPECT_EQ(seen.body, body);
}

TEST(HttpRequest, TellsAnErrorStatusFromANetworkError) {
    LoopbackHttpServer server;
    const HttpRequest missing = Finished(HttpRequest::Get(server.Url("/missing"), Unbounded));
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.StatusCode(), 404);

    server.Serve("/to-file", {.status = 302, .location = "file:///etc/passwd"});
    server.Serve("/loop", {.status = 302, .location = "/loop"});
    // The listener is a temporary that is gone at the end of this line, which leaves a port where
    // nobody listens.
    const std::string refused = "http://127.0.0.1:" + std::to_string(TcpListener(0).Port());
    for (const std::string& url :
         {std::string("file:///etc/passwd"), server.Url("/to-file"), server.Url("/loop"), refused, std::string()}) {
        const HttpRequest request = Finished(HttpRequest::Get(url, Unbounded));
        EXPECT_TRUE(request.IsNetworkError()) << url;
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
}

TEST(HttpRequest, AStalledTransferShowsProgressAndHoldsUpNoOther) {
    LoopbackHttpServer server;
    server.Serve("/slow", {.body = "half", .stalls = true});
    server.Serve("/quick", {.body = "whole"});

    // The server promises one byte more than "half" and never sends it, so this request has a body
    // to show but can't finish.
    HttpRequest slow = HttpRequest::Get(server.Url("/slow"), Unbounded);
    while (slow.Body() != "half") ASSERT_FALSE(slow.Poll());
    EXPECT_EQ(Finished(HttpRequest::Get(server.Url("/quick"), Unbounded)).Body(), "whole");
    // The same stalled answer under a limit of 20 ms ends as a network error, while the first
    // request, without that limit, is still open afterwards.
    EXPECT_TRUE(Finished(HttpRequest::Get(server.Url("/slow"), Unbounded, 20ms)).IsNetworkError());
    EXPECT_FALSE(slow.Poll());
}

TEST(HttpRequest, AnAnswerLongerThanItsBoundEndsAtTheFirstByteTooMany) {
    LoopbackHttpServer server;
    server.Serve("/endless", {.body = std::string(1000, 'e'), .endless = true});
    server.Serve("/long", {.body = std::string(1001, 'l')});
    // One answer never ends and the other is a single byte over the bound of 1000. With a bound of
    // 1001 the same path succeeds below.
    for (const char* path : {"/endless", "/long"}) {
        const HttpRequest request = Finished(HttpRequest::Get(server.Url(path), 1000));
        EXPECT_TRUE(request.IsNetworkError()) << path;
        EXPECT_EQ(request.Error(), "The answer is longer than 1000 bytes") << path;
        EXPECT_LE(request.Body().size(), 1000u) << path;
    }
    EXPECT_EQ(Finished(HttpRequest::Get(server.Url("/long"), 1001)).Body().size(), 1001u);
    EXPECT_EQ(Finished(HttpRequest::Post(server.Url("/long"), "", "text/plain", 1001)).Error(), "");
}

}  // namespace
}  // namespace Vorlen::Testing
