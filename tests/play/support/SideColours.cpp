#include "play/support/SideColours.h"

#include "engine/render/Texture.h"

namespace Vorlen::Testing {

std::string_view SideOf(const Sprite& picture) {
    const Texture& texture = *picture.GetTexture();
    int red = 0;
    int blue = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const Color color = texture.GetPixel(x, y);
            // Deep hues only, so that a gold, teal or sky backdrop counts for neither.
            red += color.r > 2 * color.g && color.r > 2 * color.b;
            blue += color.b > 2 * color.r && color.b > 1.2f * color.g;
        }
    }
    return red > blue ? "red" : "blue";
}

}  // namespace Vorlen::Testing
