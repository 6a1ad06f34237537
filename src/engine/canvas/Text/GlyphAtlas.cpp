#include "engine/canvas/Text/GlyphAtlas.h"

#include <utility>

namespace Vorlen::inline Engine {

namespace {

/// With more, the atlas starts anew; resizing the window asks for ever new sizes.
constexpr int MaxPages = 4;
constexpr float MaxPixelSize = 384;
constexpr int Gap = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Draw(const Painter& painter, const Font& font, uint32_t glyph, float size, Vector2 pen, Color color) {
    const float scale = painter.Scale();
    if (!(size * scale >= 1)) return;

    // Text at rest sits on the pixel grid, to half a pixel across. Text that is being scaled or turned makes do with
    // a few sizes, so that an animation does not flood the atlas.
    const bool atRest = std::abs(painter.toScreen[0].x / painter.canvasScale - 1) < 0.001f &&
                        std::abs(painter.toScreen[1].y / painter.canvasScale - 1) < 0.001f;
    Key key{&font, glyph, std::round(size * scale * 4) / 4, 0};
    float unitsPerPixel = 1 / scale;
    if (atRest && key.pixelSize <= MaxPixelSize) {
        const Vector2 onScreen = painter.ToScreen(pen);
        const float across = std::round(onScreen.x * 2) / 2;
        key.shift = across - std::floor(across);
        pen += (Vector2(std::floor(across), std::round(onScreen.y)) - onScreen) / scale;
    } else {
        key.pixelSize = std::min(std::exp2(std::ceil(std::log2(size * scale) * 2) / 2), MaxPixelSize);
        unitsPerPixel = size / key.pixelSize;
    }

    const Entry& entry = Find(key);
    if (!entry.page) return;
    const Rect box = Rect::FromCorners(pen + entry.box.Min() * unitsPerPixel, pen + entry.box.Max() * unitsPerPixel);
    painter.AddQuad(box, entry.uv, color, entry.page);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const GlyphPicture picture = key.font->Rasterize(key.glyph, key.pixelSize, key.shift);
    if (picture.coverage.empty()) return entries[key];

    const glm::ivec2 corner = Reserve(picture.size);
    const std::span<uint8_t> alpha = page->EditAlpha();
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            alpha[(corner.y + y) * PageSize + corner.x + x] = picture.coverage[y * picture.size.x + x];
        }
    }
    // A clear pixel all round gives scaled glyphs a smooth edge.
    const auto framed = [&picture](glm::ivec2 min, float unit) {
        return Rect::FromCorners(Vector2(min - 1) * unit, Vector2(min + picture.size + 1) * unit);
    };
    return entries[key] = {page, framed(corner, 1.0f / PageSize), framed(picture.offset, 1)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (cursor.x + size.x + Gap > PageSize) cursor = {Gap, cursor.y + std::exchange(shelfHeight, 0) + Gap};
    if (cursor.y + size.y + Gap > PageSize) StartPage();
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x + Gap, cursor.y});
}

void GlyphAtlas::StartPage() {
    if (pageCount++ % MaxPages == 0) entries.clear();
    page = Texture::Mask("glyphs", PageSize, PageSize);
    // Glyphs are drawn at their size or, while scaled, at most half an octave below it.
    page->SetShrunkWhenDrawn(false);
    const std::span<uint8_t> alpha = page->EditAlpha();
    for (const int white : {0, 1, PageSize, PageSize + 1}) alpha[white] = 255;
    cursor = {2 + Gap, 2 + Gap};
    shelfHeight = 0;
}

}  // namespace Vorlen::inline Engine
