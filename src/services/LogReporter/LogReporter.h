#pragma once

#include "engine/scene/Component.h"
#include "services/LogReporter/LogRing.h"

namespace Vorlen::Platform {

/// Keeps the log's last lines, and answers an exception that reaches the log: with the critical-error message and a
/// restart, or without a screen by ending the program.
class LogReporter final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Writes the kept lines to a file of the data folder, and then forgets them.
    Routine SendReportRoutine();

private:
    /// Shared with the log's sink, which another thread may be inside of when the reporter goes.
    struct Shared {
        LogRing ring;
        std::atomic<bool> isHandlingException = false;

        void OnLine(const LogLine& line);
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    LogRing::Settings settings;

    std::shared_ptr<Shared> shared;
    bool exceptionAnswered = false;
};

}  // namespace Vorlen::Platform
