#pragma once

#include <functional>

namespace Vorlen::Testing {

/// Runs frames until `condition` holds, with the manual clock standing still, so that no time-out can win a race with
/// the real network. Throws when a minute of real time passes first.
void WaitForNetwork(const std::function<bool()>& condition);

}  // namespace Vorlen::Testing
