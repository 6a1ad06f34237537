/*
 * Collects log lines through a subscription and judges them when the catcher is destroyed. Lines
 * may arrive from several threads, so the list is touched under the mutex.
 */
#include "engine/base/support/LogCatcher.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace Vorlen::Testing {

namespace {

// The result keeps a view, so the text must outlive it.
auto Holds(std::string_view text) {
    return [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
}

}  // namespace

LogCatcher::LogCatcher() {
    if (!std::getenv("VORLEN_TEST_LOG")) Log::SetConsoleLevel(std::nullopt);
    subscription = Log::OnLine().Add(this, [this](const LogLine& line) {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    });
}

LogCatcher::~LogCatcher() {
    // No line may arrive once the judging starts. The mutex is not held here, because Take and
    // Lines lock it themselves and it can't be locked twice by one thread.
    subscription.Cancel();
    Log::SetConsoleLevel(LogLevel::Info);
    for (const std::string& text : allowed) Take(text);
    for (const LogLine& line : Lines()) {
        if (line.level >= LogLevel::Assertion) ADD_FAILURE() << "Unexpected in the log: " << line.text;
    }
}

int LogCatcher::Take(std::string_view text) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::erase_if(lines, Holds(text)));
}

void LogCatcher::Allow(std::string text) {
    allowed.push_back(std::move(text));
}

bool LogCatcher::Contains(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, Holds(text));
}

std::vector<LogLine> LogCatcher::Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
}

}  // namespace Vorlen::Testing
