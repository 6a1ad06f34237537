/*
 * Turns shapes given in an object's own units into screen triangles for the draw list. `ClipTo`
 * narrows the style's clip, `Sees` lets graphics skip work that lies outside it, and `AddQuad`
 * goes through `AddTriangles`, which applies the pose, the tint and the style.
 */
#include "engine/canvas/Graphics/Painter.h"

#include "engine/canvas/Text/GlyphAtlas.h"

namespace Vorlen::inline Engine {

// The upright box around the rectangle even when it is turned: 10 by 4 turned by 90 degrees gives
// 4 by 10 at scale 1.
Rect Painter::ScreenBox(const Rect& local) const {
    const Vector2 center = ToScreen(local.Center());
    const Vector2 reach =
        (glm::abs(Vector2(toScreen[0]) * local.width) + glm::abs(Vector2(toScreen[1]) * local.height));
    return Rect::FromCorners(center - reach / 2.0f, center + reach / 2.0f);
}

bool Painter::Sees(const Rect& local) const {
    if (!style.clip) return true;
    const Rect box = ScreenBox(local);
    return glm::all(glm::lessThanEqual(glm::max(box.Min(), style.clip->Min()), glm::min(box.Max(), style.clip->Max())));
}

void Painter::ClipTo(const Rect& local) {
    const Rect box = ScreenBox(local);
    const Rect outer = style.clip.value_or(box);
    const Vector2 min = glm::max(box.Min(), outer.Min());
    // Without overlap the clip shrinks to nothing instead of turning inside out: 0 to 10 within 20
    // to 30 becomes 20 to 20.
    style.clip = Rect::FromCorners(min, glm::max(min, glm::min(box.Max(), outer.Max())));
}

void Painter::AddTriangles(std::span<const CanvasVertex> corners, std::span<const uint32_t> triangles,
                           const std::shared_ptr<const Texture>& texture) const {
    // Plain shapes take their white from the glyph atlas, so that panels and texts share a draw call.
    const bool plain = !texture && !style.material;
    DrawStyle textured = style;
    textured.texture = plain ? GlyphAtlas::Shared().CurrentPage() : texture;

    // Kept between calls to spare allocations, so all painters share it and must draw on one
    // thread.
    static std::vector<DrawVertex> onScreen;
    onScreen.clear();
    for (const CanvasVertex& corner : corners) {
        onScreen.push_back({Vector3(ToScreen(corner.position), 0), plain ? GlyphAtlas::WhiteUv : corner.uv,
                            Pixel::From(corner.color * tint)});
    }
    list->AddTriangles(textured, onScreen, triangles);
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, Color color,
                      const std::shared_ptr<const Texture>& texture) const {
    const auto corner = [&](Vector2 share) {
        return CanvasVertex{rect.Min() + rect.Size() * share, uv.Min() + uv.Size() * share, color};
    };
    const CanvasVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    constexpr uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, triangles, texture);
}

}  // namespace Vorlen::inline Engine
