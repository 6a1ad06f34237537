/*
 * Finds the weekday by rounding a time down to whole days.
 */
#include "meta/ProfileManager/WeekDay.h"

#include <chrono>

namespace Vorlen::Meta {

uint32_t WeekDayOf(uint64_t time) {
    using namespace std::chrono;
    // Time 0 falls on a Thursday and gives 4; 259200, three days later, gives 0.
    return weekday(floor<days>(sys_seconds(seconds(time)))).c_encoding();
}

}  // namespace Vorlen::Meta
