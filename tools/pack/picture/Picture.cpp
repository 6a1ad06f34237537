/*
 * Reads, shrinks and exports pictures whose colours are multiplied by their alpha, which lets
 * `Halved` take plain means.
 */
#include "pack/picture/Picture.h"

namespace Vorlen::Pack {

Color Picture::Get(int x, int y) const {
    return x >= 0 && x < size.x && y >= 0 && y < size.y ? colors[size_t(y) * size.x + x] : Color{0, 0, 0, 0};
}

Picture Picture::Halved() const {
    Picture half(size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // Pixel (x, y) starts at column 2x of row 2y; an odd last row or column is dropped.
            const Color* corner = &colors[(size_t(y) * size.x + x) * 2];
            half.At(x, y) = (corner[0] + corner[1] + corner[size.x] + corner[size.x + 1]) * 0.25f;
        }
    }
    return half;
}

Texture Picture::ToTexture() const {
    Texture texture({}, size.x, size.y);
    std::ranges::transform(colors, texture.EditPixels().begin(), [](Color color) {
        // Undoes the multiplication by alpha; a clear pixel would divide by zero.
        return color.a > 0 ? Pixel::From((color * (1 / color.a)).WithAlpha(color.a)) : Pixel();
    });
    return texture;
}

}  // namespace Vorlen::Pack
