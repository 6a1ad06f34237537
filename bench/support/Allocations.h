#pragma once

#include <cstdint>

namespace Vorlen::Testing {

/// How often this thread has called `new`.
uint64_t AllocationCount();

}  // namespace Vorlen::Testing
