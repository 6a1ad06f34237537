#pragma once

#include "engine/backend/Window.h"

namespace Vorlen::Testing {

/// Draws the world. Under `./test.sh shots`, which runs the test suites named "...Shots", the picture is kept as
/// "<name>-<width>x<height>.png" in the folder that VORLEN_SHOTS names.
Texture TakeShot(Window& window, std::string_view name);

}  // namespace Vorlen::Testing
