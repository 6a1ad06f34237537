/*
 * Fills patterns such as "{0} of {1:00}" with arguments that are already texts. `Fill` walks the
 * pattern once and never looks into what it inserted, so braces in an argument are harmless. A
 * malformed placeholder stays in the text and clears a flag, which `FormatTexts` ignores and
 * `TryFormatTexts` turns into an empty result. Zeros after the colon make `ApplyZeros` parse the
 * argument back into a number.
 */
#include "engine/base/Format.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vorlen::inline Engine {

namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
    // The whole text must be the number: "12a", " 5" and an empty text are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// "0", "00" or "0.00": zeros, and perhaps a point with more zeros behind it.
bool IsPatternOfZeros(std::string_view zeros) {
    const size_t point = zeros.find('.');
    const std::string_view whole = zeros.substr(0, point);
    // Without a point there is nothing more to check, so "0" passes; "0." has empty decimals and
    // is refused.
    const std::string_view decimals = point == zeros.npos ? "0" : zeros.substr(point + 1);
    const auto allZeros = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of('0') == part.npos;
    };
    return allZeros(whole) && allZeros(decimals);
}

std::string ApplyZeros(const std::string& argument, std::string_view zeros) {
    const size_t point = zeros.find('.');
    const size_t decimals = point == zeros.npos ? 0 : zeros.size() - point - 1;
    // A count, as in most names, only needs padding, as long as a double holds it exactly.
    constexpr int64_t ExactInDouble = int64_t{1} << 53;
    if (int64_t count = 0; decimals == 0 && ParseWhole(argument, count) && count >= 0 && count < ExactInDouble) {
        const std::string digits = std::to_string(count);
        // The pattern gives the least width: "7" with "000" becomes "007", while "1234" with "00"
        // stays whole.
        return std::string(zeros.size() - std::min(zeros.size(), digits.size()), '0') + digits;
    }
    double number = 0;
    if (!ParseWhole(argument, number)) return argument;
    const double unit = std::pow(10.0, decimals);
    // Halves are rounded away from zero here, as fmt would round 0.5 to "0". The sign is left out
    // until the end, so it adds to the width and a rounded zero has none: with "00", -2.5 becomes
    // "-03"; with "0.0", -0.04 becomes "0.0".
    const double rounded = std::round(std::abs(number) * unit) / unit;
    return (number < 0 && rounded > 0 ? "-" : "") + fmt::format("{:0{}.{}f}", rounded, zeros.size(), decimals);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const std::string> arguments) {
    const size_t colon = inside.find(':');
    size_t index = 0;
    // The index is unsigned and must be given, so "{}" and "{-1}" are refused like an index past
    // the last argument.
    if (!ParseWhole(inside.substr(0, colon), index) || index >= arguments.size()) return std::nullopt;
    if (colon != inside.npos && !IsPatternOfZeros(inside.substr(colon + 1))) return std::nullopt;
    return colon == inside.npos ? arguments[index] : ApplyZeros(arguments[index], inside.substr(colon + 1));
}

std::string Fill(std::string_view pattern, std::span<const std::string> arguments, bool& wellFormed) {
    std::string text;
    text.reserve(pattern.size());
    for (size_t at = 0; at < pattern.size(); ++at) {
        size_t brace = at;
        while (brace < pattern.size() && pattern[brace] != '{' && pattern[brace] != '}') ++brace;
        text += pattern.substr(at, brace - at);
        at = brace;
        if (at == pattern.size()) break;
        const char letter = pattern[at];
        if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // One brace is written and both are passed, the second by the loop's own step. With
            // the argument "x", "{{{0}}}" gives "{x}".
            text += pattern[at++];
            continue;
        }
        const size_t end = letter == '{' ? pattern.find('}', at) : pattern.npos;
        const auto filled =
            end == pattern.npos ? std::nullopt : FillPlaceholder(pattern.substr(at + 1, end - at - 1), arguments);
        if (filled) {
            text += *filled;
            at = end;
        } else {
            // Only the brace is copied and the scan goes on right behind it, so "{9}" without such
            // an argument comes out unchanged. A single '}' ends up here as well.
            text += letter;
            wellFormed = false;
        }
    }
    return text;
}

}  // namespace

std::string ToText(float value) {
    // Gives the shortest text that reads back as the same float; widened to double, 0.1f would
    // show digits beyond "0.1".
    return fmt::format("{}", value);
}

std::string ToText(double value) {
    return fmt::format("{}", value);
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    bool wellFormed = true;
    return Fill(pattern, arguments, wellFormed);
}

std::optional<std::string> TryFormatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    bool wellFormed = true;
    std::string text = Fill(pattern, arguments, wellFormed);
    return wellFormed ? std::optional(std::move(text)) : std::nullopt;
}

}  // namespace Vorlen::inline Engine
