#pragma once

#include <cstdint>
#include <string_view>

namespace Vorlen::inline Data {

/// The hash of a text's UTF-16 code units. Campaign seeds come from it, so it is the same on every device.
int32_t StringHash(std::string_view text);

}  // namespace Vorlen::inline Data
