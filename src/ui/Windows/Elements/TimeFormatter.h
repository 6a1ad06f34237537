#pragma once

#include <chrono>
#include <string>

namespace Vorlen::UI::TimeFormatter {

/// The two largest units: "1d 3h", "2h 5m", "4m 0s", "59 sec".
std::string FormatCountdown(std::chrono::seconds timeLeft);

/// The countdown to a server time; empty once that has come.
std::string FormatTimeUntil(uint64_t time, uint64_t now);
/// "1:30"; a part of a second is dropped.
std::string FormatBattleTime(double seconds);

}  // namespace Vorlen::UI::TimeFormatter
