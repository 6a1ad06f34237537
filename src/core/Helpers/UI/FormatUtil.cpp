/*
 * Writes sizes, dates and counts as text for the screen. File sizes and UI numbers use fixed
 * separators, while FormatGrouped and ToShortDate follow the device's locale. Grouped serves both
 * kinds, and works on plain digits without a sign.
 */
#include "core/Helpers/UI/FormatUtil.h"

#include <fmt/core.h>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/base/Format.h"

namespace Vorlen::inline Core {

namespace {

struct Abbreviation {
    uint64_t showAfterNumber;
    float denominator;
    char postfix;
};

// Largest first, because FormatUINumber takes the first entry that the number reaches. Thousands
// are shortened only from 10,000 on, though they are divided by 1,000.
constexpr Abbreviation Abbreviations[] = {{1'000'000'000, 1e9f, 'b'}, {1'000'000, 1e6f, 'm'}, {10'000, 1e3f, 'k'}};
constexpr std::array Suffixes = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

std::string Grouped(std::string digits, char separator) {
    // Works from the right, so that the positions still to come stay valid: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, separator);
    return digits;
}

/// Rounds the seven digits that a float holds, so that 12.35 is a half and goes up.
uint64_t ToTenths(float value) {
    return std::llround(std::stod(fmt::format("{:.6e}", static_cast<double>(value) * 10)));
}

std::string Abbreviated(float value) {
    // For 12,350 the value is 12.35 and the tenths are 124. The whole part "12" has fewer than
    // three digits, so the space goes in front, and the result is " 12.4".
    const uint64_t tenths = ToTenths(value);
    std::string text = std::to_string(tenths / 10);
    text.insert(text.size() - std::min<size_t>(text.size(), 3), " ");
    return tenths % 10 == 0 ? text : Format("{0}.{1}", text, tenths % 10);
}

std::locale DeviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {  // The environment names one that is not installed.
        return std::locale::classic();
    }
}

}  // namespace

std::string FormatUtil::ToFileSize(uint64_t bytesAmount) {
    auto amount = static_cast<double>(bytesAmount);
    size_t unit = 0;
    // Exactly 1024 is not divided, so 1024 gives "1,024 bytes" while 1536 gives "1.50 KB". The
    // second condition keeps the index inside the suffixes.
    for (; amount > 1024 && unit + 1 < Suffixes.size(); ++unit) amount /= 1024;
    return ThreeNonZeroDigits(amount) + " " + Suffixes[unit];
}

std::string FormatUtil::ThreeNonZeroDigits(double value) {
    if (value >= 100) return Grouped(Format("{0:0}", value), ',');
    return Format(value >= 10 ? "{0:0.0}" : "{0:0.00}", value);
}

std::string FormatUtil::ToShortDate(uint64_t secondsSince1970) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm day{};
    // A time whose year does not fit gives an empty string.
    if (!gmtime_r(&time, &day)) return {};
    std::ostringstream text;
    text.imbue(DeviceLocale());
    text << std::put_time(&day, "%x");
    return text.str();
}

std::string NumbersUtil::FormatGrouped(uint64_t number) {
    // Read once, so a later change of locale has no effect here.
    static const char separator = std::use_facet<std::numpunct<char>>(DeviceLocale()).thousands_sep();
    return Grouped(std::to_string(number), separator);
}

std::string NumbersUtil::FormatUINumber(int64_t number) {
    const std::string sign = number < 0 ? "-" : "";
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // as signed would overflow.
    const uint64_t magnitude = number < 0 ? -static_cast<uint64_t>(number) : number;
    for (const auto& [showAfterNumber, denominator, postfix] : Abbreviations) {
        if (magnitude >= showAfterNumber) {
            return sign + Abbreviated(static_cast<float>(magnitude) / denominator) + postfix;
        }
    }
    return sign + Grouped(std::to_string(magnitude), ' ');
}

}  // namespace Vorlen::inline Core
