/*
 * Declares the enum that sorts errors into disconnects, critical errors and bans.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Core {

VORLEN_ENUM(ErrorType, int32_t, Disconnect, CriticalError, Ban);

}  // namespace Vorlen::inline Core
