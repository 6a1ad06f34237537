/*
 * Checks how messages become length-prefixed frames and come back out of them, first on plain
 * strings and then over a socket. The string tests call MakeFrame, FrameReader and MessageText
 * directly. The socket tests log the client in, let the peer send raw bytes, and read the outcome
 * from a promise, the log or OnConnectionError.
 */
#include "net/Protobuf/battlebot.pb.h"
#include "net/Transport/Frames.h"
#include "net/Transport/MessageText.h"
#include "net/support/Messages.h"
#include "net/support/ScriptedServerTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Protobuf;
using namespace std::string_literals;
using testing::HasSubstr;

/// A personal-data answer whose frame has exactly this size.
std::string FrameOfSize(size_t size) {
    Client::ToClient message;
    message.set_type(Client::GET_PERSONAL_DATA);
    std::string& data = *message.mutable_get_personal_data()->mutable_personal_data();
    data.assign(size, 'x');
    // The first frame is too long by what the prefix and the field headers add, so the text is cut
    // by just that much. This works while the length fields keep their width: near 4194304 a
    // protobuf length takes four bytes before and after the cut.
    data.resize(size - (Net::MakeFrame(message).size() - size));
    return Net::MakeFrame(message);
}

TEST(Frames, HaveABigEndianLengthThatLeavesItselfOut) {
    EXPECT_EQ(Net::MakeFrame(Client::ToServer()), "\0\0\0\0"s);
    EXPECT_EQ(Net::MakeFrame(MessageFrom<Client::ToServer>("type: GET_QUESTS get_quests {}")),
              "\0\0\0\5\x08\x13\x9a\x01\0"s);
}

TEST(Frames, ComeOutWholeHoweverTheStreamIsCut) {
    const std::string stream = Net::MakeFrame(MessageFrom<Client::ToClient>("type: LOGIN login { server_time: 5 }")) +
                               "\0\0\0\0"s + Net::MakeFrame(MessageFrom<Client::ToClient>("type: MAIL_OPEN"));
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        Net::FrameReader reader;
        std::vector<std::string> seen;
        for (size_t at = 0; at < stream.size(); at += piece) {
            reader.Append(stream.substr(at, piece));
            // One piece may complete several frames, hence the inner loop. It reuses its message,
            // so the empty text in the middle also shows that Take clears what the frame before
            // left there.
            for (Client::ToClient message; reader.Take(message);) seen.push_back(message.ShortDebugString());
        }
        EXPECT_THAT(seen, testing::ElementsAre("type: LOGIN login { server_time: 5 }", "", "type: MAIL_OPEN")) << piece;
    }
}

TEST(MessageText, MasksTheServiceKeyButNotTheKeysOfAMap) {
    EXPECT_EQ(Net::MessageText(MessageFrom<BattleBot::ToServer>("login { key: 'open sesame' }")),
              R"({"login":{"key":"***"}})");
    EXPECT_THAT(Net::MessageText(MessageFrom<Client::Enemy>("buildings { key: 'wall' value: 2 }")),
                HasSubstr(R"("wall":2)"));
}

using FramesOnASocket = ScriptedServerTest;

TEST_F(FramesOnASocket, TheLargestIsAccepted) {
    LogIn();
    const auto data = client.GetPersonalData();
    peer.Receive();
    peer.SendBytes(FrameOfSize(4'194'304));
    EXPECT_GT(ResultOf(data).size(), 4'194'000u);
    EXPECT_EQ(log.Take("[RX] size 4194304, data: "), 1);
    WaitForNetwork([this] { return log.Contains(R"([TX] size 5, data: {"type":"GET_PERSONAL_DATA",)"); });
}

TEST_F(FramesOnASocket, ABadOneEndsTheConnection) {
    // The limit counts the prefix too: 4194304 bytes in all pass in the test above, and one more
    // is refused. Read as signed numbers, the prefixes fffffffc and 80000000 are -4 and the lowest
    // int32. The last frame has a proper length, but its three bytes are an unfinished varint.
    const std::pair<std::string, std::string> cases[] = {
        {FrameOfSize(4'194'305), "declared size more than maximum allowed: 4194304 bytes"},
        {"\x7f\xff\xff\xff" + std::string(4'194'300, '\0'), "more than maximum allowed"},
        {"\xff\xff\xff\xfc", "negative"},
        {"\x80\0\0\0"s, "negative"},
        {"\0\0\0\3\xff\xff\xff"s, "not a valid"},
    };
    int32_t error = 0;
    client.OnConnectionError.Add(this, [&](int32_t code, const std::string&) { error = code; });
    for (const auto& [bytes, complaint] : cases) {
        // Without the reset the wait below would end at once on the error of the case before.
        error = 0;
        LogIn();
        peer.SendBytes(bytes);
        WaitForNetwork([&] { return error != 0; });
        EXPECT_EQ(error, 1006);
        EXPECT_EQ(log.Take(complaint), 1) << complaint;
    }
}

}  // namespace
}  // namespace Vorlen::Testing
