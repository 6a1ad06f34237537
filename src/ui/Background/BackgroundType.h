#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::UI {

/// What fills the screen behind all windows.
VORLEN_ENUM(BackgroundType, uint8_t, None = 0, LoadingScreen = 1, StaticBlurredDark = 2, BlurredCameraView = 250);

}  // namespace Vorlen::UI
