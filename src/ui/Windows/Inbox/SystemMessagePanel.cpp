/*
 * Shows either a server announcement or a countdown to a scheduled update in one strip. While
 * enabled, the panel listens for both kinds of news, and on enabling it also picks up what the
 * server already holds. A finished countdown only sets a shared flag; the next `OnEnable` to find
 * it set starts the forced reload instead of the usual subscriptions.
 */
#include "ui/Windows/Inbox/SystemMessagePanel.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "engine/canvas/Text/Markup.h"
#include "engine/scene/World.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

namespace {

constexpr double ReloadDelaySeconds = 0.5;
constexpr double CountdownStepSeconds = 1;

/// Shared by all panels.
bool& ShowForceReloadOnEnable() {
    // Kept with the current world and not in a panel, so the flag set by one panel's countdown is
    // seen when another is enabled.
    struct Memory {
        bool showForceReloadOnEnable = false;
    };
    return World::Current().System<Memory>().showForceReloadOnEnable;
}

/// The hours run on past a day, so that an update a day and an hour away never reads as one an hour away.
std::string AsClock(uint64_t seconds) {
    // For example, 90061 seconds give 25:01:01.
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

VORLEN_COMPONENT(SystemMessagePanel);

void SystemMessagePanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("messageText", messageText);
    fields.Required("messagePanel", messagePanel);
    fields.Required("infoButton", infoButton);
}

void SystemMessagePanel::OnCreate() {
    infoButton->OnClick.Add(this, [this] {
        if (message.longDescription.empty()) return;
        Services::CommonUI().ShowMessage("#attention", Markup::Literal(message.longDescription));
    });
}

void SystemMessagePanel::OnEnable() {
    // Hidden until there is something to show; `ShowMessage` and `StartCountdown` turn it on
    // again.
    messagePanel->SetActive(false);
    if (ShowForceReloadOnEnable()) {
        StartRoutine(ForceReload());
        return;
    }

    IServerAPIClient& server = Services::ServerAPIClient();
    whileEnabled += server.OnSystemMessageReceived.Add(this, &SystemMessagePanel::ShowMessage);
    whileEnabled += server.OnScheduledUpdateReceived.Add(this, &SystemMessagePanel::StartCountdown);
    // News that arrived before the panel was enabled raises no event now, so it is asked for here.
    // A scheduled update takes precedence over an active message.
    if (uint64_t updateTime = 0; server.IsUpdateScheduled(updateTime)) {
        StartCountdown(updateTime);
    } else if (SystemMessage active; server.HasActiveSystemMessage(active)) {
        ShowMessage(active);
    }
}

void SystemMessagePanel::ShowMessage(const SystemMessage& newMessage) {
    message = newMessage;
    messageText->SetLiteral(message.message);
    messagePanel->SetActive(true);
}

void SystemMessagePanel::StartCountdown(uint64_t updateTime) {
    // A new time replaces the old one. Without the stop, two routines would write to the same text
    // in turn.
    countdown.Stop();
    countdown = StartRoutine(CountDown(updateTime));
    messagePanel->SetActive(true);
}

Routine SystemMessagePanel::CountDown(uint64_t updateTime) {
    const auto now = [] { return Services::ServerAPIClient().ServerTime().Value(); };
    // Server time is read afresh on each pass, so the wait only paces the text, and a late wake-up
    // does not add up to a wrong remainder. A time already past skips the loop and sets the flag
    // at once.
    while (now() < updateTime) {
        messageText->SetText(Localized("#scheduled_update_message_timer", AsClock(updateTime - now())));
        co_await WaitRealSeconds(CountdownStepSeconds);
    }
    messageText->SetText("");
    ShowForceReloadOnEnable() = true;
}

Routine SystemMessagePanel::ForceReload() {
    co_await WaitRealSeconds(ReloadDelaySeconds);
    // Cleared before the message is shown, so that panels enabled from here on behave normally.
    ShowForceReloadOnEnable() = false;
    Services::CommonUI().ShowForceReloadGameMessage("#update_required_message", "#warning").Done(Object::Process(), [] {
        Services::RestartApplication();
    });
}

}  // namespace Vorlen::UI
