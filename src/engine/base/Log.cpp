/*
 * Makes each message or exception a single printable line and passes it to the standard error
 * stream and the sinks. `Write` and `Exception` fill a `LogLine` with text from `Printable`, and
 * `Publish` sends it out while holding the mutex of the shared `LogState`. The same mutex covers
 * changes of the console level.
 */
#include "engine/base/Log.h"

#include <execinfo.h>
#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Vorlen::inline Engine {

namespace {

struct LogState {
    // Recursive, so that a sink which logs does not block on the lock its own thread already
    // holds.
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
        // The console gets no stack trace; only the sinks receive the whole line.
        std::fprintf(stderr, "[%s] %s\n", EnumName(line.level).c_str(), line.text.c_str());
    }
    State().onLine.Raise(line);
}

/// The bytes of the UTF-8 sequence that begins `text`, which is not empty, and its character; 0 when the first byte
/// begins none.
size_t SequenceLength(std::string_view text, char32_t& character) {
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits of the first byte give the length. 0xC3 0xA9 has two, leaves 3 as the
    // top bits, and gives 3 << 6 | 0x29, which is 0xE9.
    const int length = std::countl_one(lead);
    character = lead & (0x7F >> length);
    if (length == 0) return 1;
    // A single leading one marks a continuation byte, which cannot begin a sequence.
    if (length == 1 || length > 4 || text.size() < static_cast<size_t>(length)) return 0;
    for (int at = 1; at < length; ++at) {
        if ((text[at] & 0xC0) != 0x80) return 0;
        character = character << 6 | (text[at] & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // A character below the smallest of its length was written with too many bytes: 0xC0 0x80
    // decodes to 0, but two bytes start at 0x80.
    const bool valid = !surrogate && character >= smallestOfLength[length] && character <= 0x10FFFF;
    return valid ? static_cast<size_t>(length) : 0;
}

/// The text as one line of UTF-8, within about `MaxLineBytes`.
std::string Printable(std::string_view text) {
    std::string line;
    size_t at = 0;
    // A plain run is cut to fit the limit, but an escape or a character is written whole and may
    // pass it by up to five bytes.
    while (at < text.size() && line.size() < Log::MaxLineBytes) {
        // Plain ASCII goes as it stands, a run at a time.
        const auto plain =
            std::find_if(text.begin() + at, text.end(), [](char byte) { return byte < 0x20 || byte > 0x7E; });
        const size_t run = std::min<size_t>(plain - text.begin() - at, Log::MaxLineBytes - line.size());
        line += text.substr(at, run);
        at += run;
        if (at == text.size() || line.size() >= Log::MaxLineBytes) break;
        char32_t character = 0;
        const size_t length = SequenceLength(text.substr(at), character);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0 || character < 0x20 || character == 0x7F) {
            line += byte == '\n' ? "\\n" : byte == '\r' ? "\\r" : byte == '\t' ? "\\t" : fmt::format("\\x{:02X}", byte);
            // Only one byte is skipped, so valid text right after a broken sequence is still read.
            ++at;
            continue;
        }
        if (character >= 0x80 && character < 0xA0) {
            line += fmt::format("\\u{:04X}", static_cast<uint32_t>(character));
        } else {
            line += text.substr(at, length);
        }
        at += length;
    }
    if (at < text.size()) line += fmt::format(" [{} more bytes left out]", text.size() - at);
    return line;
}

std::string StackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The names come in one allocated block, freed as a whole, and are null when memory runs out;
    // the loop then adds nothing.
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
        // The recursion goes inward, so "a" with "b" nested in it gives "a: b".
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
    Publish({level, Printable(text), {}});
}

void Log::Exception(const std::exception_ptr& failure) {
    Publish({LogLevel::Exception, Printable(MessageOf(failure)), StackTrace()});
}

}  // namespace Vorlen::inline Engine
