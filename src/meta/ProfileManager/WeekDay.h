#pragma once

#include <cstdint>

namespace Vorlen::Meta {

/// The day of the week of a server time in seconds, in UTC; Sunday is 0.
uint32_t WeekDayOf(uint64_t time);

}  // namespace Vorlen::Meta
