#pragma once

#include <string>

namespace Vorlen::inline Engine {

/// 128 bits from the system's source of randomness, as 32 lower-case hexadecimal digits: nobody can guess it.
std::string NewSecret();

}  // namespace Vorlen::inline Engine
