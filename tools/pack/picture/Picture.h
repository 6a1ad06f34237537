#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"

namespace Vorlen::Pack {

/// A picture in the making. Its colours are multiplied by their alpha, and row 0 is the bottom row.
class Picture {
public:
    explicit Picture(glm::ivec2 size) : size(size), colors(size_t(size.x) * size.y, Color() * 0) {}

    glm::ivec2 Size() const { return size; }
    Color& At(int x, int y) { return colors[size_t(y) * size.x + x]; }
    /// Clear outside the picture.
    Color Get(int x, int y) const;

    /// Lays a colour, multiplied by its alpha already, over a pixel.
    void Cover(int x, int y, Color color) { At(x, y) = color + At(x, y) * (1 - color.a); }

    /// Each pixel is the mean of four of this one's.
    Picture Halved() const;
    Texture ToTexture() const;

private:
    glm::ivec2 size;
    std::vector<Color> colors;
};

inline Color TimesAlpha(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

}  // namespace Vorlen::Pack
