/*
 * Captures the window and returns the picture, after writing it as a PNG file if the environment
 * names a folder for it.
 */
#include "engine/backend/support/Shots.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace Vorlen::Testing {

Texture TakeShot(Window& window, std::string_view name) {
    Texture shot = window.Capture();
    if (const char* folder = std::getenv("VORLEN_SHOTS")) {
        const std::string size = Format("-{0}x{1}", shot.Width(), shot.Height());
        Files::Replace(Format("{0}/{1}{2}.png", folder, name, size == "-1280x720" ? "" : size), shot.ToPng());
    }
    return shot;
}

}  // namespace Vorlen::Testing
