/*
 * Sorts log lines into the ring and answers the first exception. The sink may run on any thread,
 * so it only fills the ring and raises an atomic flag. OnLateUpdate picks the flag up and then
 * quits or shows the error message.
 */
#include "services/LogReporter/LogReporter.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/World.h"
#include "services/Reporting.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(LogReporter);

void LogReporter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("maxLogSize", settings.maxLogSize);
    fields.Add("maxLogContentLength", settings.maxLogContentLength);
    fields.Add("skipIdenticalLogs", settings.skipIdenticalLogs);
}

void LogReporter::Shared::OnLine(const LogLine& line) {
    if (line.level == LogLevel::Info || line.level == LogLevel::Error) ring.AddOrdinary(line);
    // The exchange lets one exception through until a restart lowers the flag. It goes to WriteLog
    // directly, so its text and stack trace are neither cut nor dropped as a repeat.
    if (line.level == LogLevel::Exception && !isHandlingException.exchange(true)) {
        ring.WriteLog("Exception", line.text + "\n" + line.stackTrace);
    }
}

void LogReporter::OnCreate() {
    // The ring takes its own constant copy of the settings, so later changes to these fields do
    // not reach it.
    shared.reset(new Shared{LogRing(settings)});
    Log::OnLine().Add(this, [shared = shared](const LogLine& line) { shared->OnLine(line); });
}

void LogReporter::OnStart() {
    if (Services::HeadlessBuild()) return;
    Services::UIManager().OnStackChanged.Add(this, [this] {
        const UI::WindowType* top = Services::UIManager().GetActiveWindowType();
        if (top) shared->ring.WriteLog("Window", std::string(top->name));
    });
}

void LogReporter::OnLateUpdate() {
    // The order matters: `exceptionAnswered` is raised only once there is an exception, and from
    // then on it stops later frames from showing the message again.
    if (!shared->isHandlingException || std::exchange(exceptionAnswered, true)) return;
    if (Services::HeadlessBuild()) return World::Current().Quit(EXIT_FAILURE);

    const auto restart = [this] {
        // Both flags are lowered, so that an exception after the restart is answered too.
        shared->isHandlingException = exceptionAnswered = false;
        Services::RestartApplication();
    };
    Services::ShowErrorMessage(this, {ErrorType::CriticalError, "#critical_error_desc", "#restart", "", restart});
}

Routine LogReporter::SendReportRoutine() {
    Json report;
    report["userId"] = Services::ProfileManager().PlayerInfo().Value().id;
    report["buildNumber"] = Services::BuildNumber();
    report["platform"] = PlatformName();
    // A copy taken under the ring's lock, so other threads may go on logging meanwhile.
    report["logs"] = ToJson(shared->ring.Lines());
    WriteToDataFolder(LocalText("%Y%m%d_%-H%-M_%-S.json", static_cast<int64_t>(Time::Utc())), report.Pretty());

    co_await WaitRealSeconds(0.5);
    shared->ring.Clear();
}

}  // namespace Vorlen::Platform
