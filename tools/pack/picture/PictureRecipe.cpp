/*
 * Paints a texture from a recipe of layers. `Paint` checks the size and lets each layer cover the
 * picture in turn, so later layers lie on top. A layer first draws its form at the full size of
 * its box through `FormOf`, then tints it with its colour and gradient and lays it over the
 * target. Colours stay multiplied by their alpha until `ToTexture`.
 */
#include "pack/picture/PictureRecipe.h"

#include "engine/base/Format.h"

namespace Vorlen::Pack {
namespace {

constexpr Color Clear{0, 0, 0, 0};

// Counts the edges to the right of the point; an odd number means inside. The polygon must not be
// empty.
bool Encloses(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    Vector2 last = polygon.back();
    for (const Vector2& corner : polygon) {
        // One comparison is strict for both ends, so a corner shared by two edges is not counted
        // twice, and a level edge never reaches the division in `InverseLerp`.
        const bool crosses = (corner.y > point.y) != (last.y > point.y);
        if (crosses && point.x < Lerp(corner.x, last.x, InverseLerp(corner.y, last.y, point.y))) inside = !inside;
        last = corner;
    }
    return inside;
}

/// Each pixel is the mean of `samples` by `samples` points.
Picture Sample(glm::ivec2 size, int samples, const std::function<Color(Vector2)>& colorAt) {
    Picture picture(size);
    for (int y = 0; y < size.y * samples; ++y) {
        for (int x = 0; x < size.x * samples; ++x) {
            Color& sum = picture.At(x / samples, y / samples);
            // Alpha is multiplied in before the mean, so clear points add no colour. With 3
            // samples a point weighs 1/9, and a pixel with 6 of its 9 points inside an opaque
            // shape gets an alpha of two thirds.
            sum = sum +
                  TimesAlpha(colorAt((Vector2(x, y) + 0.5f) / Vector2(size * samples))) * (1.0f / samples / samples);
        }
    }
    return picture;
}

Picture FormOf(const PictureLayer& layer, glm::ivec2 size) {
    constexpr int Smooth = 3;
    // The first form that is set wins, in the order of these tests.
    if (layer.portrait) return layer.portrait->Draw(size);
    if (layer.ellipse) {
        return Sample(size, Smooth, [](Vector2 point) { return glm::length(point - 0.5f) < 0.5f ? Color() : Clear; });
    }
    if (!layer.polygon.empty()) {
        return Sample(size, Smooth, [&](Vector2 point) { return Encloses(layer.polygon, point) ? Color() : Clear; });
    }
    if (layer.picture) {
        return Sample(size, Smooth, [&](Vector2 point) {
            const glm::ivec2 pixel(point * layer.picture->Size());
            return layer.picture->GetTexture()->GetPixel(pixel.x, pixel.y);
        });
    }
    if (layer.pixels.empty()) return Sample(size, 1, [](Vector2) { return Color(); });
    return Sample(size, 1, [&](Vector2 point) {
        // Rows count from the top but points from the bottom. With 4 rows on 8 pixels, the lowest
        // pixel has y 0.0625, and 0.9375 * 4 gives row 3, the last. Sample points lie at pixel
        // centres, so the index stays below the row count. A cell is one byte.
        const std::string& row = layer.pixels[size_t((1 - point.y) * layer.pixels.size())];
        const auto found = layer.legend.find(row.substr(size_t(point.x * row.size()), 1));
        return found == layer.legend.end() ? Clear : found->second;
    });
}

}  // namespace

void PictureLayer::Describe(Fields& fields) {
    fields.Add("box", box);
    fields.Add("ellipse", ellipse);
    fields.Add("polygon", polygon);
    fields.Add("picture", picture);
    fields.Add("portrait", portrait);
    fields.Add("pixels", pixels);
    fields.Add("legend", legend);
    fields.Add("color", color);
    fields.Add("gradient", gradient);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("radial", radial);
}

void PictureLayer::PaintOn(Picture& target) const {
    const glm::ivec2 corner(glm::round(box.Min() * Vector2(target.Size())));
    const glm::ivec2 size(glm::round(box.Size() * Vector2(target.Size())));
    if (size.x < 1 || size.y < 1) throw JsonError("a layer's box is empty");
    const Picture form = FormOf(*this, size);

    // Only the part inside the target is painted: a box 50 wide whose corner is at -10 runs from
    // its own column 10 to 49.
    const glm::ivec2 first = glm::max(-corner, 0);
    const glm::ivec2 end = glm::min(target.Size() - corner, size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            Color tint = color;
            if (!gradient.keys.empty()) {
                const Vector2 away = (Vector2(x, y) + 0.5f) / Vector2(size) - from;
                // The share of the way from `from` to `to`. With the default points and a box 4
                // pixels high, the lowest row lies at 0.125.
                const float along = radial ? glm::length(away) : glm::dot(away, Normalized(to - from));
                tint = tint * gradient.Evaluate(along / glm::distance(from, to));
            }
            target.Cover(corner.x + x, corner.y + y, form.Get(x, y) * TimesAlpha(tint));
        }
    }
}

void PictureRecipe::Describe(Fields& fields) {
    fields.Required("size", size);
    fields.Required("layers", layers);
}

Texture PictureRecipe::Paint() const {
    // Checked before the picture is allocated.
    if (std::ranges::min(size) < 1 || std::ranges::max(size) > LongestSide) {
        throw JsonError(Format("a picture's sides must be from 1 to {0} pixels", LongestSide));
    }
    Picture picture({size[0], size[1]});
    for (const PictureLayer& layer : layers) layer.PaintOn(picture);
    return picture.ToTexture();
}

}  // namespace Vorlen::Pack
