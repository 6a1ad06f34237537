/*
 * Keeps a bounded list of log lines behind one mutex. Ordinary lines are typed, cut and compared
 * with the previous one before they reach WriteLog; other callers may use WriteLog directly.
 */
#include "services/LogReporter/LogRing.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace Vorlen::Platform {

namespace {

std::string GetLogType(const LogLine& line) {
    // The prefix wins over the level: an error that starts with "[TX]" is still "ToServer".
    if (line.text.starts_with("[TX]")) return "ToServer";
    if (line.text.starts_with("[RX]")) return "FromServer";
    return line.level == LogLevel::Error ? "Error" : "Log";
}

/// Never cuts inside a character.
std::string Cut(std::string_view text, size_t maxUnits) {
    std::u32string kept;
    size_t units = 0;
    // Four bytes per unit are always enough, so a long line is not decoded whole.
    for (const char32_t character : DecodeUtf8(text.substr(0, maxUnits * 4))) {
        // Characters above 0xFFFF take two UTF-16 units. With a limit of 250, an emoji after 249
        // letters would make 251 and is left out.
        units += character > 0xFFFF ? 2 : 1;
        if (units > maxUnits) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

}  // namespace

void LogRing::Log::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("content", content);
    fields.Add("timestamp", timestamp);
}

void LogRing::AddOrdinary(const LogLine& line) {
    const Log log{GetLogType(line), Cut(line.text, settings.maxLogContentLength)};
    // WriteLog locks again, which needs the recursive mutex.
    const std::lock_guard lock(mutex);
    if (settings.skipIdenticalLogs && log.type == lastLog.type && log.content == lastLog.content) return;
    lastLog = log;
    WriteLog(log.type, log.content);
}

void LogRing::WriteLog(std::string type, std::string content) {
    const std::lock_guard lock(mutex);
    logs.push_back({std::move(type), std::move(content), static_cast<int64_t>(Time::Utc())});
    if (logs.size() > settings.maxLogSize) logs.erase(logs.begin());
}

std::vector<LogRing::Log> LogRing::Lines() const {
    const std::lock_guard lock(mutex);
    return logs;
}

void LogRing::Clear() {
    const std::lock_guard lock(mutex);
    logs.clear();
}

}  // namespace Vorlen::Platform
