#include "engine/backend/support/Shots.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace Vorlen::Testing {

Texture TakeShot(Window& window, std::string_view name) {
    Texture shot = window.Capture();
    if (const char* folder = std::getenv("VORLEN_SHOTS")) {
        Files::Replace(Format("{0}/{1}-{2}x{3}.png", folder, name, shot.Width(), shot.Height()), shot.ToPng());
    }
    return shot;
}

}  // namespace Vorlen::Testing
