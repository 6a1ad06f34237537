/*
 * Pads each of four 32-bit draws to eight digits, so leading zeros never shorten the result.
 */
#include "engine/base/Secret.h"

#include <fmt/core.h>
#include <random>

namespace Vorlen::inline Engine {

std::string NewSecret() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace Vorlen::inline Engine
