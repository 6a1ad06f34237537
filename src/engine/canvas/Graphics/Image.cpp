/*
 * Draws a sprite, or else an icon, centred in the rectangle and tinted. The fill amount cuts a
 * sprite's quad and its texture coordinates alike, so the picture is cropped and not squeezed; an
 * icon is drawn whole unless the amount is 0.
 */
#include "engine/canvas/Graphics/Image.h"

#include "engine/canvas/Graphics/Painter.h"
#include "engine/canvas/Text/GlyphAtlas.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("icon", icon);
    fields.Add("stretch", stretch);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fillOrigin", fillOrigin);
}

void Image::Draw(const Painter& painter, const Rect& rect) const {
    if (!painter.Sees(rect) || !(fillAmount > 0)) return;
    if (!sprite) return DrawIcon(painter, rect);

    const Vector2 room = rect.Size() / sprite->Size();
    // The smaller ratio keeps the sprite inside: 50 by 50 in a rectangle of 200 by 100 gives
    // ratios 4 and 2, so it is drawn at 100 by 100.
    const Vector2 half = (stretch ? rect.Size() : sprite->Size() * std::min(room.x, room.y)) / 2.0f;
    painter.AddQuad(Filled(Rect::FromCorners(rect.Center() - half, rect.Center() + half)), Filled({0, 0, 1, 1}),
                    GetColor(), sprite->GetTexture());
}

void Image::DrawIcon(const Painter& painter, const Rect& rect) const {
    if (icon.glyph == 0) return;
    const Font& font = Font::Icons();
    const float size = std::min(rect.width, rect.height);
    const Vector2 pen = rect.Center() - Vector2(font.Advance(icon.glyph) / 2, font.Middle()) * size;
    GlyphAtlas::Shared().Draw(painter, font, icon.glyph, size, pen, GetColor());
}

Rect Image::Filled(const Rect& whole) const {
    Rect part = whole;
    (fillOrigin == FillOrigin::Left ? part.width : part.height) *= fillAmount;
    return part;
}

}  // namespace Vorlen::inline Engine
