/*
 * Splits whole seconds into units by integer division and drops what is smaller than the units
 * shown.
 */
#include "ui/Windows/Elements/TimeFormatter.h"

#include <fmt/core.h>

#include "engine/base/Math.h"

namespace Vorlen::UI::TimeFormatter {

// 93784 seconds are 1 day and 26 % 24 = 2 hours, so "1d 2h".
std::string FormatCountdown(std::chrono::seconds timeLeft) {
    const int64_t total = timeLeft.count();
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    if (days >= 1) return fmt::format("{}d {}h", days, hours);
    if (hours >= 1) return fmt::format("{}h {}m", hours, minutes);
    if (minutes >= 1) return fmt::format("{}m {}s", minutes, seconds);
    return fmt::format("{} sec", seconds);
}

std::string FormatTimeUntil(uint64_t time, uint64_t now) {
    // The comparison also keeps the unsigned subtraction from wrapping around.
    return now < time ? FormatCountdown(std::chrono::seconds(time - now)) : "";
}

std::string FormatBattleTime(double seconds) {
    const int32_t whole = FloorToInt(seconds);
    // Minutes do not roll over into hours: 3700 seconds give "61:40".
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace Vorlen::UI::TimeFormatter
