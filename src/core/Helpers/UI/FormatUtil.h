#pragma once

#include <cstdint>
#include <string>

namespace Vorlen::inline Core {

namespace FormatUtil {

/// "512 bytes", "1.50 KB", "1,024 MB".
std::string ToFileSize(uint64_t bytesAmount);
std::string ThreeNonZeroDigits(double value);

/// The day in UTC, written the way of the device's locale.
std::string ToShortDate(uint64_t secondsSince1970);

}  // namespace FormatUtil

namespace NumbersUtil {

/// "9 999", and from ten thousand on " 12.3k", " 2.5m", "1 000b". The space before the hundreds is always there.
std::string FormatUINumber(int64_t number);

/// "12,345", with the separator of the device's locale.
std::string FormatGrouped(uint64_t number);

}  // namespace NumbersUtil

}  // namespace Vorlen::inline Core
