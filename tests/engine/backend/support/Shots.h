#pragma once

#include "engine/backend/Window.h"

namespace Vorlen::Testing {

/// Draws the world. Under `./test.sh shots`, which runs the test suites named "...Shots", the picture is kept as
/// "<name>.png" in the folder that VORLEN_SHOTS names; at another size than 1280 by 720, the size is added.
Texture TakeShot(Window& window, std::string_view name);

}  // namespace Vorlen::Testing
