/*
 * Checks a connected pair of sockets on this machine: whole transfers, interrupted waits and
 * failures. Each test starts with the client connected and the server's end accepted.
 */
#include "engine/device/TcpSocket.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace Vorlen::Testing {
namespace {

struct TcpSocketTest : testing::Test {
    void SetUp() override {
        // Connecting before accepting works on one thread, as the system completes the connection
        // for a listening port.
        ASSERT_TRUE(client.Connect("localhost", listener.Port()));
        server = listener.Accept();
    }

    /// More than the system's buffers hold, so that writes are short.
    const std::string large = std::string(16'000'000, 'a').append("z");
    TcpListener listener{0};
    TcpSocket client;
    std::unique_ptr<TcpSocket> server;
    std::array<char, 65536> buffer;
};

TEST_F(TcpSocketTest, CarriesEveryByteAndThenTheEndOfTheStream) {
    // Writing needs its own thread: it blocks once the buffers are full, until the client reads.
    const std::jthread writer([this] {
        server->Write(large);
        server.reset();
    });
    std::string received;
    while (const size_t count = client.Read(buffer)) received.append(buffer.data(), count);
    EXPECT_TRUE(received == large);
}

TEST_F(TcpSocketTest, InterruptEndsEveryWait) {
    auto read = std::async(std::launch::async, [this] { return client.Read(buffer); });
    auto write = std::async(std::launch::async, [this] { return client.Write(large); });
    auto accept = std::async(std::launch::async, [this] { return listener.Accept(); });
    // A wait may not have begun yet at this point, so an interrupt must also end one that starts
    // later.
    client.Interrupt();
    listener.Interrupt();
    EXPECT_EQ(read.get(), 0u);
    EXPECT_FALSE(write.get());
    EXPECT_EQ(accept.get(), nullptr);
}

TEST_F(TcpSocketTest, FailuresThrowAndRaiseNoSignal) {
    server.reset();
    EXPECT_THROW(client.Write(large), std::runtime_error);

    const uint16_t closedPort = TcpListener(0).Port();
    EXPECT_THROW(TcpSocket().Connect("127.0.0.1", closedPort), std::runtime_error);
}

}  // namespace
}  // namespace Vorlen::Testing
