#include "engine/base/Log.h"

#include <execinfo.h>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Vorlen::inline Engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;
    Event<LogLine> onLine;
    std::optional<LogLevel> consoleLevel = LogLevel::Info;
};

/// Never destroyed, since threads and static destructors may log to the very end.
LogState& State() {
    static auto* const state = new LogState;
    return *state;
}

void Publish(const LogLine& line) {
    const std::lock_guard lock(State().mutex);
    if (State().consoleLevel && line.level >= *State().consoleLevel) {
        std::fprintf(stderr, "[%s] %s\n", EnumName(line.level).c_str(), line.text.c_str());
    }
    State().onLine.Raise(line);
}

std::string StackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int index = 0; names && index < count; ++index) trace.append(names.get()[index]).append("\n");
    return trace;
}

}  // namespace

std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        const auto* outer = dynamic_cast<const std::nested_exception*>(&error);
        return error.what() + (outer && outer->nested_ptr() ? ": " + MessageOf(outer->nested_ptr()) : "");
    } catch (...) {
        return "Unknown exception";
    }
}

Event<LogLine>& Log::OnLine() {
    return State().onLine;
}

void Log::SetConsoleLevel(std::optional<LogLevel> level) {
    const std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::Write(LogLevel level, std::string_view text) {
    Publish({level, std::string(text), {}});
}

void Log::Exception(const std::exception_ptr& failure) {
    Publish({LogLevel::Exception, MessageOf(failure), StackTrace()});
}

}  // namespace Vorlen::inline Engine
