#pragma once

#include <mutex>

#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace Vorlen::Platform {

/// The most recent lines of the log. Any thread may add to it, so nothing here writes to the log.
class LogRing {
public:
    struct Log {
        std::string type;
        std::string content;
        int64_t timestamp = 0;

        void Describe(Fields& fields);
    };

    struct Settings {
        uint32_t maxLogSize = 50;
        uint32_t maxLogContentLength = 250;  ///< In UTF-16 units.
        bool skipIdenticalLogs = true;
    };

    explicit LogRing(Settings settings) : settings(settings) {}

    /// For an information or an error line: cuts it, and drops a repeat.
    void AddOrdinary(const LogLine& line);
    void WriteLog(std::string type, std::string content);

    std::vector<Log> Lines() const;
    void Clear();

private:
    const Settings settings;
    mutable std::recursive_mutex mutex;
    std::vector<Log> logs;
    Log lastLog;
};

}  // namespace Vorlen::Platform
