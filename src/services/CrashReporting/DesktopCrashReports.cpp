/*
 * Collects the user id, keys and breadcrumbs in memory, and writes them out together when an
 * exception is recorded.
 */
#include <deque>

#include "engine/scene/Component.h"
#include "services/CrashReporting/ICrashService.h"
#include "services/Reporting.h"

namespace Vorlen::Platform {

/// Writes the latest report to the data folder, in place of sending it.
class DesktopCrashReports final : public Component, public ICrashService {
public:
    // Answers within the call, on the caller's thread; an empty answer means that the service is
    // available.
    void CheckDependencies(std::function<void(std::optional<std::string>)> answer) override { answer(std::nullopt); }
    void SetUserId(const std::string& id) override { report["userId"] = id; }
    void SetCustomKey(const std::string& key, const std::string& value) override { report["keys"][key] = value; }

    void AddBreadcrumb(const std::string& line) override {
        breadcrumbs.emplace_back(line);
        // The 65th line pushes out the oldest, so the report shows the last 64.
        if (breadcrumbs.size() > MaxBreadcrumbs) breadcrumbs.pop_front();
    }

    void RecordException(const Failure& failure) override {
        // A unit that finds no path reports it at every step.
        if (Time::Real() < nextWrite) return;
        // An exception at second 3 is written and moves the limit to 13. Those before that are
        // dropped, not queued, though breadcrumbs and keys still gather for the next report.
        nextWrite = Time::Real() + SecondsBetweenReports;
        report["exception"] = failure.Message();
        report["breadcrumbs"] = Json::List(breadcrumbs.begin(), breadcrumbs.end());
        WriteToDataFolder("crash_report.json", report.Pretty());
    }

private:
    static constexpr size_t MaxBreadcrumbs = 64;
    static constexpr double SecondsBetweenReports = 10;

    Json report;
    std::deque<Json> breadcrumbs;
    double nextWrite = 0;
};

VORLEN_COMPONENT(DesktopCrashReports);

}  // namespace Vorlen::Platform
