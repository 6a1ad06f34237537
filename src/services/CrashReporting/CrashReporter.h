/*
 * Declares the component that turns game events into the crash service's user id, keys and
 * breadcrumbs, once Init has found the service available.
 */
#pragma once

#include "core/Interfaces/ICrashReporting.h"
#include "engine/scene/Component.h"
#include "services/CrashReporting/ICrashService.h"

namespace Vorlen::Platform {

/// Tells the crash-reporting service who is playing and what happened last.
class CrashReporter final : public Component, public ICrashReporting {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    // Goes straight to the service, without waiting for `initialized`.
    void LogException(const Failure& failure) override { service->RecordException(failure); }

private:
    void OnUpdate() override;
    void OnLowMemory() override;

    void OnDependenciesChecked(const std::optional<std::string>& problem);
    void Subscribe();
    void Note(std::string_view pattern, const auto&... arguments) {
        service->AddBreadcrumb(Format(pattern, arguments...));
    }
    void NoteTaps();

    Handle<ICrashService> service;
    // Seconds between two reports of the uptime.
    float uptimeCheckFrequency = 10;

    // Seconds left until the next uptime report.
    double timer = 0;
    // Set on the main thread, after the handlers are added.
    bool initialized = false;
    Handle<SceneObject> lastClickedObject;
    int32_t battlesPlayed = 0;
};

}  // namespace Vorlen::Platform
