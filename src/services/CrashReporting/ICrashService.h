#pragma once

#include <functional>

#include "core/Promises/Failure.h"

namespace Vorlen::Platform {

/// The service that collects crash reports.
class ICrashService {
public:
    virtual ~ICrashService() = default;

    /// Answers on any thread, while it lives: with nothing when the service is available, else with the reason.
    virtual void CheckDependencies(std::function<void(std::optional<std::string> problem)> answer) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void AddBreadcrumb(const std::string& line) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void RecordException(const Failure& failure) = 0;
};

}  // namespace Vorlen::Platform
