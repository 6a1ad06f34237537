/*
 * Gives the crash service the context of a report: who plays, the latest state as custom keys, and
 * a trail of breadcrumbs. Init asks whether the service is available, and the answer is carried on
 * to the main thread, where the user id is set and the event handlers are added. Only then does
 * `initialized` let the update and the low-memory notice through.
 */
#include "services/CrashReporting/CrashReporter.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "engine/base/Digest.h"
#include "engine/canvas/Events/EventSystem.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "services/Reporting.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(CrashReporter);

void CrashReporter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("service", service);
    fields.Add("uptimeCheckFrequency", uptimeCheckFrequency);
}

void CrashReporter::Init() {
    service->CheckDependencies([this](std::optional<std::string> problem) {
        // The answer may come on another thread, so the rest is handed to the main one. `problem`
        // is captured by value because the closure may run after the answer has returned.
        Timers::Instance().WaitForMainThread(this, [this, problem] { OnDependenciesChecked(problem); });
    });
}

void CrashReporter::OnDependenciesChecked(const std::optional<std::string>& problem) {
    // Leaves `initialized` false and adds no handlers, so without the service no keys or
    // breadcrumbs are sent.
    if (problem) return Log::Error("Crash reporting is not available: {0}", *problem);
    Log::Info("Crash reporting is initialised");

    // The device's id is what the player logs in with, so reports get only a digest of it.
    const uint64_t playerId = Services::LocalCacheManager().Load<PlayerInfo>().id;
    // A stored id of 0 gives "device-" and 12 characters of the digest; the login handler added by
    // Subscribe later replaces it with the player's id.
    service->SetUserId(playerId != 0 ? ToText(playerId) : "device-" + Digest::Md5(Device::UniqueId()).substr(0, 12));
    Subscribe();
    initialized = true;
}

void CrashReporter::Subscribe() {
    ServerProfileAPI().OnUserLogin.Add(this,
                                       [this](const PlayerInfo& player) { service->SetUserId(ToText(player.id)); });
    Services::ServerAPIClient().OnMessageSendAttempt.Add(
        this, [this](const std::string& json) { Note("server request: {0}", json); });
    Services::SocialManager().OnAuthAttempt.Add(this, [this](AccountType type, int32_t attempt) {
        Note("social manager auth attempt: type: {0}, id: {1}", type, attempt);
    });
    Services::UIManager().OnStackChanged.Add(this, [this] {
        const UI::WindowType* top = Services::UIManager().GetActiveWindowType();
        // With no active window, the key keeps the name of the last one.
        if (!top) return;
        service->SetCustomKey("active_window", std::string(top->name));
        Note("window opened: {0}", top->name);
    });
    // The battle interface is reached through the profile, so the handler has to wait for it. The
    // count is not stored: the first battle finished in a run reports 1.
    WhenProfileIsLoaded(this).Done(this, [this] {
        Services::ProfileManager().Battle().OnBattleFinished.Add(
            this, [this] { service->SetCustomKey("battles_played", ToText(++battlesPlayed)); });
    });

    IBundlesManager& bundles = Services::BundlesManager();
    // Whole mebibytes, rounded down: 1,572,864 bytes are noted as 1mb.
    bundles.OnBundlesUpdateStarted.Add(
        this, [this](uint64_t size) { Note("bundles: update started, size - {0}mb", size / BytesPerMebibyte); });
    bundles.OnStorageValidated.Add(
        this, [this](bool required) { Note("bundles: validated storage, update required - {0}", FlagText(required)); });
    bundles.OnBundlesUpdateFinished.Add(this, [this] { Note("bundles: update finished"); });
}

void CrashReporter::OnLowMemory() {
    if (initialized) Note("received low memory warning");
}

void CrashReporter::OnUpdate() {
    if (!initialized) return;
    // Unscaled time keeps the reports coming while the game is slowed or paused. The timer starts
    // at 0, so the first update after initialisation sends the uptime at once.
    timer -= Time::UnscaledDelta();
    if (timer <= 0) {
        timer = uptimeCheckFrequency;
        service->SetCustomKey("uptime", Format("{0:0.00}", Time::Real()));
    }
    NoteTaps();
}

void CrashReporter::NoteTaps() {
    const bool tapped = std::ranges::any_of(Input::Current().Touches(), [](const Touch& touch) {
        return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
    });
    // A press beside every element selects nothing.
    SceneObject* selected = tapped && EventSystem::Current() ? EventSystem::Current()->Selected() : nullptr;
    // A press and its release on one element make a single note, as do repeated taps on it. Taps
    // on A, A, B, A are noted as A, B, A.
    if (!selected || lastClickedObject == selected) return;
    lastClickedObject = selected;
    Note("GUI element tap: {0}", selected->Name());
    service->SetCustomKey("last_gui_interaction", selected->Name());
}

}  // namespace Vorlen::Platform
