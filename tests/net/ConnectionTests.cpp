/*
 * Runs the real client over a connection to a scripted peer and checks what goes out, what comes
 * back and which errors are reported. A test typically logs in, makes a request, reads it at the
 * peer with `Receive` and sends an answer as protobuf text. Time moves by the seconds given to
 * `RunFrame`, so timeouts and pings are reached by running frames. Connection errors gather in
 * `errors` as code and text.
 */
#include "net/ServerAPIClient/NetworkClient.h"
#include "net/ServerAPIClient/ServerAPIWrapper.h"
#include "net/support/ScriptedServerTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Protobuf;
using testing::ElementsAre;
using testing::HasSubstr;

class ConnectionTest : public ScriptedServerTest {
protected:
    ConnectionTest() {
        client.OnConnectionError.Add(
            this, [this](int32_t code, const std::string& text) { errors.push_back(Format("{0} {1}", code, text)); });
    }

    // `count` is the least to wait for: whatever has come by then is returned and the list
    // emptied, so a surplus error still shows up in the caller's comparison.
    std::vector<std::string> TakeErrors(size_t count) {
        WaitForNetwork([&] { return errors.size() >= count; });
        return std::exchange(errors, {});
    }

    Component& GetWrapper() { return *client.GetComponent<Net::ServerAPIWrapper>(); }
    IPromise<> Buy() { return client.BuyShopLotInternal(LinkToShopLot("gold")); }
    bool IsWaiting() { return client.WaitingForResponseState().Value(); }

    /// Whatever the peer sent before this has been handled when it returns.
    void CatchUp() {
        // Each call sends a new number, 5001 first, so a matching server time shows that this very
        // message was handled, and with it those sent earlier.
        peer.Send(Format("pingpong {{ server_time: {0} }}", ++marker));
        WaitForNetwork([this] { return client.ServerTime().Value() == marker; });
    }

    const std::string bought = "type: BUY_SHOP_LOT buy_shop_lot {}";
    const std::string disconnected = "1006 Server disconnected";
    const std::string timedOut = "522 Connection timed out";
    std::vector<std::string> errors;
    uint64_t marker = 5000;
};

TEST_F(ConnectionTest, LoginCarriesTheCredentialsAndNoTextDoes) {
    social.account = Deferred<AccountType, std::string>::Resolved(AccountType::Apple, "secret-account");
    social.proof = "secret-proof";
    // Copies the text given to listeners into the log, so the search for "secret" at the end
    // covers it too.
    client.OnMessageSendAttempt.Add(this, [](const std::string& text) { Log::Info("attempt {0}", text); });
    client.Run(peer.Address());

    const Client::LoginRequest login = peer.Receive().login();
    EXPECT_EQ(login.ShortDebugString(),
              Format("device_id: \"{0}\" additional_auth {{ account_type: APPLE account_value: \"secret-account\" "
                     "account_proof: \"secret-proof\" }} build_number: 42",
                     Device::UniqueId()));
    // The session id, like the account, its proof and the diary, contains "secret", so one search
    // finds any of them in the log.
    peer.Send("type: LOGIN login { session_id: 'secret_00001' profile {} }");

    const auto data = client.GetPersonalData();
    peer.Receive();
    peer.Send("type: GET_PERSONAL_DATA get_personal_data { personal_data: 'secret diary' }");
    EXPECT_EQ(ResultOf(data), "secret diary");

    const auto link = client.LinkAccount(AccountType::Google, "secret-too");
    peer.Receive();
    // The answer has a type but no body, so the request fails with an error that quotes it, and
    // the quote must have the account masked.
    peer.Send("type: LINK_ACCOUNT");
    EXPECT_EQ(FailureOf(link), R"(typed answer in response is null for request {"type":"LINK_ACCOUNT",)"
                               R"("linkAccount":{"accountType":"GOOGLE","accountValue":"***","accountProof":"***"}})");

    EXPECT_EQ(log.Take("attempt {"), 3);
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains(Device::UniqueId()));
}

TEST_F(ConnectionTest, RequestsGoOneAtATimeBehindTheLogin) {
    const auto early = client.OpenMail(1);
    RunFrames(3);
    EXPECT_EQ(peer.Connections(), 0);

    client.Run(peer.Address());
    // Asked for during the connecting, mail 2 goes out ahead of mail 1, which was asked for before
    // `Run`.
    const auto whileConnecting = client.OpenMail(2);
    client.RunAgain();
    EXPECT_EQ(log.Take("Trying to connect with state: Connecting"), 1);
    AcceptLogin();

    EXPECT_EQ(peer.Receive().open_mail().mail_id(), 2u);
    IPromise<> fromCallback;
    // Made while an answer is being handled, this request joins behind mail 1, so the peer sees 2,
    // 1, 3.
    whileConnecting.Done(this, [&] { fromCallback = client.OpenMail(3); });
    const std::string answer = "type: MAIL_OPEN open_mail {}";
    peer.Send(answer);
    EXPECT_EQ(FailureOf(whileConnecting), "");

    for (const uint64_t id : {1, 3}) {
        EXPECT_TRUE(IsWaiting());
        EXPECT_EQ(peer.Receive().open_mail().mail_id(), id);
        peer.Send(answer);
    }
    EXPECT_EQ(FailureOf(fromCallback), "");
    EXPECT_TRUE(early.IsResolved());
    EXPECT_FALSE(IsWaiting());
}

// An answer is matched to a request only once that request has been sent; otherwise the early
// `bought` would resolve a purchase that the server hasn't seen.
TEST_F(ConnectionTest, AnUnsentRequestTakesNoStrayAnswer) {
    LogIn();
    GetWrapper().SetEnabled(false);  // Keeps the request from going out.
    const auto purchase = Buy();
    peer.Send(bought);
    CatchUp();
    GetWrapper().SetEnabled(true);

    EXPECT_EQ(log.Take("packet handler for message type BUY_SHOP_LOT not found"), 1);
    EXPECT_EQ(peer.Receive().type(), Client::BUY_SHOP_LOT);
    EXPECT_TRUE(purchase.IsPending());
}

TEST_F(ConnectionTest, PingsAndKeepsTheServersClock) {
    RunFrame(0);
    EXPECT_EQ(client.ServerTime().Value(), static_cast<uint64_t>(clock.Utc()));
    LogIn();
    // Nine seconds after the login the clock has gone from 1000 to 1009 and one ping has been
    // sent; the tenth second brings the next.
    RunFrame(9);
    EXPECT_EQ(client.ServerTime().Value(), 1009u);
    CatchUp();
    EXPECT_EQ(peer.Pings(), 1);
    RunFrame(1);
    WaitForNetwork([this] { return peer.Pings() == 2; });
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(ConnectionTest, PushesAreHandledWhileARequestWaitsAndEmptyOnesAreSkipped) {
    LogIn();
    std::vector<std::string> heard;
    client.OnAnotherLoginDetected.Add(this, [&] { heard.push_back("another"); });
    client.OnScheduledUpdateReceived.Add(this, [&](uint64_t time) { heard.push_back(ToText(time)); });
    client.OnQuestsUpdated.Add(this, [&] { heard.push_back("profile"); });
    uint64_t time = 1;
    EXPECT_FALSE(client.IsUpdateScheduled(time));

    const auto purchase = Buy();
    peer.Receive();
    // The first three pushes are complete and raise their events in the order sent. The empty text
    // counts as a ping-pong without data, the next two lack a body, and type 99 has no handler;
    // these four are logged and skipped.
    for (const char* push : {"type: PROFILE_CHANGES profile_changes { profile {} }", "type: ANOTHER_LOGIN_DETECTED",
                             "type: SCHEDULED_UPDATE scheduled_update { scheduled_update_time: 77 }", "",
                             "type: PROFILE_CHANGES profile_changes {}", "type: SCHEDULED_UPDATE", "type: 99"}) {
        peer.Send(push);
    }
    CatchUp();

    EXPECT_THAT(heard, ElementsAre("profile", "another", "77"));
    EXPECT_TRUE(client.IsUpdateScheduled(time));
    EXPECT_EQ(time, 77u);
    EXPECT_TRUE(purchase.IsPending());
    EXPECT_EQ(log.Take("has no body"), 2);
    EXPECT_EQ(log.Take("Pingpong data is null!"), 1);
    EXPECT_EQ(log.Take("packet handler for message type 99 not found"), 1);
}

TEST_F(ConnectionTest, ARefusedConnectFailsQueuedRequestsAndKeepsDeferredOnes) {
    const auto deferred = Buy();
    // Port 0 lets the system pick a free port, and the temporary listener is gone at the end of
    // the statement, so the connect finds nobody there.
    const uint16_t closedPort = TcpListener(0).Port();
    client.Run({"127.0.0.1", closedPort});
    const auto queued = Buy();

    EXPECT_THAT(TakeErrors(1), ElementsAre(disconnected));
    EXPECT_EQ(log.Take("[TX] Exception: "), 1);
    EXPECT_EQ(FailureOf(queued), "server disconnected");
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(deferred.IsPending());
    client.CancelDeferredRequests();
    EXPECT_EQ(FailureOf(deferred), "Canceled by user");
}

TEST_F(ConnectionTest, EveryFailedLoginIsReportedAndAppliesNoProfile) {
    std::vector<int32_t> attempts, failures;
    client.OnLoginAttempt.Add(this, [&](int32_t id) { attempts.push_back(id); });
    client.OnLoginAttemptFailed.Add(this, [&](int32_t id) { failures.push_back(id); });
    client.OnProfileWillBeUpdated.Add(this, [] { ADD_FAILURE(); });
    // Makes one login attempt up to the point where the peer has read the request, lets
    // `afterRequest` spoil it, and returns the errors.
    const auto attempt = [this](size_t errorCount, const std::function<void()>& afterRequest) {
        client.Run(peer.Address());
        peer.Receive();
        afterRequest();
        return TakeErrors(errorCount);
    };

    EXPECT_THAT(attempt(2, [&] { peer.Cut(); }), ElementsAre(disconnected, "500 server disconnected"));
    EXPECT_THAT(attempt(2,
                        [&] {
                            peer.SendBytes({"\0\0\0\x09\x08", 5}), peer.Cut();
                        }),
                ElementsAre(disconnected, "500 server disconnected"));
    // Here the client ends the connection itself, so the login error comes before the disconnect;
    // after a cut it's the other way round.
    EXPECT_THAT(attempt(2, [&] { peer.Send("type: LOGIN"); }),
                ElementsAre(HasSubstr("500 typed answer in response is null"), disconnected));
    EXPECT_THAT(attempt(2, [&] { peer.Send("type: LOGIN login { session_id: 'a_00001' }"); }),
                ElementsAre("500 login answer has no profile", disconnected));
    EXPECT_THAT(attempt(4, [&] { RunFrame(5.1); }), ElementsAre(timedOut, HasSubstr("500"), timedOut, disconnected));
    EXPECT_EQ(failures, attempts);
}

TEST_F(ConnectionTest, ABanOrARequiredUpdateEndsTheConnection) {
    std::vector<std::string> heard;
    client.OnBanReceived.Add(this, [&](uint64_t id, const std::string& why) { heard.push_back(ToText(id) + why); });
    client.OnUpdateRequiredReceived.Add(this, [&] { heard.push_back("update"); });
    client.OnUserLogin.Add(this, [] { ADD_FAILURE(); });

    // The first answer holds a ban, a required update and a profile, and the ban wins, with the id
    // taken from the profile. An empty ban without a profile gives id 0 and no reason, hence "0".
    for (const std::string answer : {"update_required: true ban { reason: 'rude' } profile { id { value: 7 } }",
                                     "ban {}", "update_required: true profile {}"}) {
        client.Run(peer.Address());
        peer.Receive();
        peer.Send("type: LOGIN login { " + answer + " }");
        EXPECT_THAT(TakeErrors(1), ElementsAre(disconnected));
    }
    EXPECT_THAT(heard, ElementsAre("7rude", "0", "update"));
}

TEST_F(ConnectionTest, AnEarlierAttemptsTimerSparesTheNextAttempt) {
    client.Run(peer.Address());
    peer.Receive();
    peer.Cut();
    TakeErrors(2);
    // Four seconds here and two after `RunAgain` make six since the first attempt, past its limit
    // of five, but just two for the second.
    RunFrame(4);
    client.RunAgain();
    RunFrame(2);
    AcceptLogin();
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(ConnectionTest, RequestsThatAreCutOffGoAgainAfterTheNextLogin) {
    LogIn();
    const auto sent = Buy();
    const auto unsent = client.FetchDuplicates();
    peer.Receive();
    peer.Cut();
    EXPECT_THAT(TakeErrors(1), ElementsAre(disconnected));
    EXPECT_FALSE(IsWaiting());

    client.GetQuests();  // Starts the next attempt.
    AcceptLogin();
    EXPECT_EQ(peer.Receive().type(), Client::BUY_SHOP_LOT);
    peer.Send(bought);
    EXPECT_EQ(FailureOf(sent), "");
    EXPECT_EQ(peer.Receive().type(), Client::FETCH_DUPLICATES_STORAGE);
    EXPECT_TRUE(unsent.IsPending());
}

TEST_F(ConnectionTest, AnAnswerJustBeforeACutIsDeliveredAndNotAskedForAgain) {
    LogIn();
    const auto purchase = Buy();
    peer.Receive();
    // The answer and the end of the connection both arrive before the queue is next looked at.
    GetWrapper().SetEnabled(false);
    peer.Send(bought);
    peer.Cut();
    TakeErrors(1);
    EXPECT_TRUE(purchase.IsResolved());
    GetWrapper().SetEnabled(true);

    client.GetQuests();
    AcceptLogin();
    // A repeated purchase would arrive ahead of this one.
    EXPECT_EQ(peer.Receive().type(), Client::GET_QUESTS);
}

TEST_F(ConnectionTest, ASilentServerTimesOutAndTheOldConnectionLeavesNoTrace) {
    LogIn();
    const auto purchase = Buy();
    const auto behind = client.GetQuests();
    peer.Receive();
    // Exactly five seconds is still in time; the 0.01 added below makes the request time out.
    RunFrame(5);
    RunFrame(0);
    EXPECT_THAT(errors, ElementsAre());

    client.GetComponent<Net::NetworkClient>()->SetEnabled(false);  // Holds the disconnected notice back.
    RunFrame(0.01);
    // The new attempt starts while the old connection's end is still unreported. That late notice
    // must neither add an error nor disturb the new login, so `errors` ends with the timeout
    // alone.
    client.RunAgain();
    EXPECT_EQ(FailureOf(behind), "server disconnected");
    client.GetComponent<Net::NetworkClient>()->SetEnabled(true);

    AcceptLogin();
    EXPECT_EQ(peer.Receive().type(), Client::BUY_SHOP_LOT);
    peer.Send(bought);
    EXPECT_EQ(FailureOf(purchase), "");
    EXPECT_THAT(errors, ElementsAre(timedOut));
}

TEST_F(ConnectionTest, TheClientCanDieWhileConnecting) {
    client.Run(peer.Address());
    client.GetObject().DestroyNow();
    // Gives the unfinished connect time to report back after the client is gone.
    RunFrames(3);
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
}  // namespace Vorlen::Testing
