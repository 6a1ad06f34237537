/*
 * Turns the server client's events into reconnections, questions and exits. A lost connection is
 * first restored silently, with a delay that grows while connections keep breaking soon after
 * login, and once the silent attempts are spent the player is asked. A successful login, the
 * player's answer or a return to the program starts a new round of attempts. A ban and a required
 * update end the reconnections and lead to quitting, while a login elsewhere leads to a restart.
 */
#include "app/Root/Scenarios/ServerEventsHandler.h"

#include "core/Helpers/EmailSender.h"
#include "core/Helpers/OutsideLink.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IL10nManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"

namespace Vorlen::App {

namespace {

constexpr float SilentReconnectionSeconds = 0.5f;
/// A connection lost sooner than this after its login was no real success, and the reconnections back off.
constexpr double ShortConnectionSeconds = 30;
constexpr float LongestSilentReconnectionSeconds = 30;
/// In characters: what the ban dialog holds. The reason is a text key, or the server's own words.
constexpr size_t LongestBanReason = 400;

bool IsBattleRunning() {
    // A finished battle no longer counts, even though the game mode is still Battle, so
    // reconnection is held back only while the fight goes on.
    return Services::CurrentGameMode() == GameMode::Battle && !Services::BattleTracker().BattleFinished().Value();
}

const char* ConnectionErrorKey() {
    if (Device::InternetReachability() == Reachability::NotReachable) return "#no_internet_connection";
    return Services::CurrentGameMode() == GameMode::Common ? "#cannot_connect_to_server" : "#connection_lost";
}

void Quit() {
    World::Current().Quit();
}

}  // namespace

void ServerEventsHandler::Listen() {
    IServerAPIClient& server = Services::ServerAPIClient();
    server.OnConnectionError.Add(this, &ServerEventsHandler::HandleConnectionError);
    server.OnConnectedToServer.Add(this, &ServerEventsHandler::HandleConnectedToServer);
    server.OnUpdateRequiredReceived.Add(this, &ServerEventsHandler::HandleUpdateRequiredReceived);
    server.OnBanReceived.Add(this, &ServerEventsHandler::HandleBan);
    server.OnAnotherLoginDetected.Add(this, &ServerEventsHandler::HandleAnotherLoginDetected);
}

// Leaves shortConnectionsInARow alone. A login that soon breaks again resets the attempts but must
// not shorten the growing delay.
void ServerEventsHandler::ResetReconnection() {
    silentReconnectionAttemptsCount = 0;
    isReconnectingSilently = false;
}

void ServerEventsHandler::HandleConnectedToServer() {
    connectedAt = Time::Real();
    ResetReconnection();
    Services::CommonUI().HideConnectionErrorMessage();
}

void ServerEventsHandler::HandleConnectionError() {
    if (connectedAt) {
        // A connection lost after 10 seconds adds one to the row, one lost after 45 seconds sets
        // it back to 0. Clearing connectedAt makes each login count once, however many errors
        // follow it. This happens before the return below, so losses during a battle count too.
        shortConnectionsInARow = Time::Real() - *connectedAt < ShortConnectionSeconds ? shortConnectionsInARow + 1 : 0;
        connectedAt.reset();
    }
    // With a reconnection already scheduled, further errors would only use up attempts and start
    // more timers.
    if (isReconnectingSilently || IsBattleRunning()) return;

    if (silentReconnectionAttemptsCount >= maxSilentReconnectionAttemptsCount) {
        Services::CommonUI()
            .ShowRetryConnectionQuestion(false, ConnectionErrorKey())
            .Done(this, &ServerEventsHandler::HandleRetryAnswer);
        return;
    }

    ++silentReconnectionAttemptsCount;
    isReconnectingSilently = true;
    Timers::Instance().WaitUnscaled(SilentReconnectionDelay()).Done(this, [this] {
        // Cleared before RunAgain, or an error from the new attempt would be ignored above and the
        // retries would stop.
        isReconnectingSilently = false;
        Services::ServerAPIClient().RunAgain();
    });
}

float ServerEventsHandler::SilentReconnectionDelay() const {
    // The wait is 0.5 seconds doubled once for each short connection: none gives 0.5, three give
    // 4, and six would give 32 but are held to 30. Limiting the doublings to 8 keeps the shift in
    // range and changes no result, as 128 seconds is already past the longest wait.
    const int doublings = std::min(shortConnectionsInARow, 8);
    return std::min(SilentReconnectionSeconds * static_cast<float>(1 << doublings), LongestSilentReconnectionSeconds);
}

void ServerEventsHandler::HandleRetryAnswer(bool retry) {
    // Whatever the answer, the next error starts with a full round of silent attempts.
    ResetReconnection();
    if (!retry) {
        Services::UIManager().HideErrorMessage(ErrorType::Disconnect);
    } else if (Services::ProfileManager().IsLoaded() && Services::TutorialController().ShouldReloadOnDisconnect()) {
        Services::RestartApplication();
    } else {
        Services::ServerAPIClient().RunAgain();
    }
}

void ServerEventsHandler::HandleBan(uint64_t userId, const std::string& reason) {
    // Keeps the end of the connection from starting reconnections or putting a retry question over
    // the ban dialog.
    Services::ServerAPIClient().OnConnectionError.RemoveAll(this);
    const auto contactUs = [userId] {
        EmailSender::SendEmail(Services::ConfigManager().GameSettings()->feedbackMailRecipient,
                               Services::L10nManager().GetText("#ban_mail_subject"), Format("My PlayerID: {0}", userId))
            .Done(Object::Process(), Quit);
    };
    // Both buttons end the program: cancel at once, the other after the mail has been handed over.
    Services::ShowErrorMessage(this, {.type = ErrorType::Ban,
                                      .messageKey = Shortened(reason, LongestBanReason),
                                      .buttonActionTextKey = "#contact_us",
                                      .actionButtonHandler = contactUs,
                                      .cancelButtonHandler = Quit,
                                      .cancelButtonTextKey = "#exit"});
}

void ServerEventsHandler::HandleUpdateRequiredReceived() {
    // As with a ban, no retry question may cover the update message.
    Services::ServerAPIClient().OnConnectionError.RemoveAll(this);
    Services::CommonUI().ShowUpdateRequiredMessage().Done(this, [] {
        const std::string& store = Services::ConfigManager().GameSettings()->storeUrl;
        OutsideLink::Open(store, store).Done(Object::Process(), Quit);
    });
}

void ServerEventsHandler::HandleAnotherLoginDetected() {
    Services::CommonUI()
        .ShowForceReloadGameMessage("#another_login_detected_message", "#warning")
        .Done(this, &Services::RestartApplication);
}

}  // namespace Vorlen::App
