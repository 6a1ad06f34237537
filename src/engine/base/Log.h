#pragma once

#include <exception>

#include "engine/base/Event.h"
#include "engine/base/Format.h"

namespace Vorlen::inline Engine {

VORLEN_ENUM(LogLevel, uint8_t, Info, Warning, Assertion, Error, Exception);

struct LogLine {
    LogLevel level;
    std::string text;
    std::string stackTrace;  ///< Of the place that logged an exception; empty at the other levels.
};

/// An exception's message, followed by those of the exceptions nested in it.
std::string MessageOf(const std::exception_ptr& failure);

/// The process's log, for use from any thread. A message without arguments is written as it stands.
///
/// A line is one line of text however it was made: control characters and bytes that are not UTF-8 are written as
/// escapes (\n, \x1B), and a line longer than `MaxLineBytes` is cut, saying how much was left out.
namespace Log {

inline constexpr size_t MaxLineBytes = 16 * 1024;

/// The sinks. They are called on the thread that writes, one line at a time.
Event<LogLine>& OnLine();

/// Lines of this level and above also go to the standard error stream; at first all do, and with no level none.
void SetConsoleLevel(std::optional<LogLevel> level);

void Write(LogLevel level, std::string_view text);

template <class First, class... Rest>
void Write(LogLevel level, std::string_view pattern, const First& first, const Rest&... rest) {
    Write(level, Format(pattern, first, rest...));
}

void Info(std::string_view pattern, const auto&... arguments) {
    Write(LogLevel::Info, pattern, arguments...);
}

void Warning(std::string_view pattern, const auto&... arguments) {
    Write(LogLevel::Warning, pattern, arguments...);
}

void Error(std::string_view pattern, const auto&... arguments) {
    Write(LogLevel::Error, pattern, arguments...);
}

void Exception(const std::exception_ptr& failure);

/// Runs `work`, and logs an exception that leaves it.
void Guard(auto&& work) {
    try {
        work();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace Log

}  // namespace Vorlen::inline Engine
