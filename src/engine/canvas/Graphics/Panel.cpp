/*
 * Draws a rounded panel as rings of triangles. `Draw` works out the rectangles for face, lip and
 * shadow and makes a fresh `RoundedShape` for each layer, from back to front. A shape gathers
 * outlines, each joined to the one before, and hands them to the painter at the end of its drawing
 * method. It is good for one such call, because its corners and triangles are not cleared.
 */
#include "engine/canvas/Graphics/Panel.h"

#include "engine/canvas/Graphics/Painter.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Panel);

namespace {

constexpr float LipBrightness = 0.6f;

Color Darkened(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

/// Triangles between outlines that run inside or outside one rounded rectangle. Edges are smoothed by an outline one
/// pixel further out that is clear.
class RoundedShape {
public:
    // The radius is cut to half the shorter side. Square corners get no smoothing, and round ones
    // get more steps the larger they look: 16 pixels give ceil(4 * 1.2) = 5.
    RoundedShape(const Painter& painter, const Rect& rect, float wantedRadius)
        : painter(painter),
          rect(rect),
          radius(std::min({wantedRadius, rect.width / 2, rect.height / 2})),
          halfPixel(radius > 0 ? 0.5f / painter.Scale() : 0),
          cornerSteps(Clamp(CeilToInt(std::sqrt(radius * painter.Scale()) * 1.2f), 1, 20)) {}

    void Fill(Color top, Color bottom, const Sprite* sprite = nullptr, const Rect& covered = {}) {
        AddOutline(halfPixel, top, bottom);
        // Must come before the second outline, as the fan takes in all corners so far.
        CloseMiddle();
        if (halfPixel > 0) AddOutline(-halfPixel, top.WithAlpha(0), bottom.WithAlpha(0));
        if (sprite) {
            const Vector2 room = covered.Size() / sprite->Size();
            // The larger ratio covers the area and the rest is cropped: 50 by 50 over 200 by 100
            // is scaled to 200 by 200, so v runs from about 0.25 to 0.75.
            const Vector2 size = sprite->Size() * std::max(room.x, room.y);
            for (CanvasVertex& corner : corners) corner.uv = (corner.position - covered.Center()) / size + 0.5f;
        }
        painter.AddTriangles(corners, triangles, sprite ? sprite->GetTexture() : nullptr);
    }

    void Stroke(float width, Color color) {
        // At least one pixel wide, so that the inner coloured outline does not pass the outer one.
        // At scale 1 a width of 3 on a rounded shape gives insets 3.5, 2.5, 0.5 and -0.5.
        const float inner = std::max(width, 2 * halfPixel);
        const Color clear = color.WithAlpha(0);
        AddOutline(inner + halfPixel, clear, clear);
        AddOutline(inner - halfPixel, color, color);
        AddOutline(halfPixel, color, color);
        AddOutline(-halfPixel, clear, clear);
        painter.AddTriangles(corners, triangles);
    }

    /// Its colour around the shape, out to the square corners of the rectangle, fading into the shape over `feather`.
    void Frame(float feather, Color color) {
        const float reach = std::min({feather, rect.width / 2, rect.height / 2});
        // A square outline, then a rounded one; without `CloseMiddle` the window stays open.
        AddOutline(0, 0, color, color);
        AddOutline(0, radius, color, color);
        AddOutline(reach, std::max(radius - reach, 0.0f), color.WithAlpha(0), color.WithAlpha(0));
        painter.AddTriangles(corners, triangles);
    }

    void Blur(float reach, Color color) {
        constexpr int steps = 4;
        for (int step = 0; step <= steps; ++step) {
            const float left = 1 - static_cast<float>(step) / steps;
            const Color faded = color.WithAlpha(color.a * left * left);
            // Runs from a little inside to `reach` outside: with radius 10 and reach 12 the insets
            // go 4, 0, -4, -8, -12, while alpha falls with the square of `left`.
            AddOutline(std::min(radius, reach / 3) * left - reach * (1 - left), faded, faded);
            if (step == 0) CloseMiddle();
        }
        painter.AddTriangles(corners, triangles);
    }

private:
    void AddOutline(float inset, Color top, Color bottom) {
        AddOutline(inset, std::max(radius - inset, 0.0f), top, bottom);
    }

    /// Joins the new outline to the one before.
    void AddOutline(float inset, float cornerRadius, Color top, Color bottom) {
        const auto first = static_cast<uint32_t>(corners.size());
        const Vector2 reach = glm::max(rect.Size() / 2.0f - inset - cornerRadius, Vector2(0));
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            for (int step = 0; step <= cornerSteps; ++step) {
                const float angle = (corner + static_cast<float>(step) / cornerSteps) * Pi / 2;
                const Vector2 position =
                    rect.Center() + side * reach + Vector2(std::cos(angle), std::sin(angle)) * cornerRadius;
                corners.push_back({position, {}, Lerp(bottom, top, (position.y - rect.y) / rect.height)});
            }
        }
        const uint32_t count = static_cast<uint32_t>(corners.size()) - first;
        for (uint32_t index = 0; first > 0 && index < count; ++index) {
            // Every outline of a shape has 4 * (cornerSteps + 1) points, so `here - count` is the
            // same point on the outline before.
            const uint32_t here = first + index;
            const uint32_t next = first + (index + 1) % count;
            triangles.insert(triangles.end(), {here - count, here, next, here - count, next, next - count});
        }
    }

    void CloseMiddle() {
        for (uint32_t index = 2; index < corners.size(); ++index)
            triangles.insert(triangles.end(), {0, index - 1, index});
    }

    const Painter& painter;
    const Rect rect;
    // Declared before `halfPixel` and `cornerSteps`, which are initialised from it.
    const float radius;
    const float halfPixel;
    const int cornerSteps;
    std::vector<CanvasVertex> corners;
    std::vector<uint32_t> triangles;
};

}  // namespace

void Panel::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("radius", radius);
    fields.Add("shade", shade);
    fields.Add("lip", lip);
    fields.Add("border", border);
    fields.Add("borderColor", borderColor);
    fields.Add("shadow", shadow);
    fields.Add("shadowColor", shadowColor);
    fields.Add("shadowDrop", shadowDrop);
    fields.Add("hole", hole);
}

void Panel::Draw(const Painter& painter, const Rect& rect) const {
    const Rect whole = Filled(rect);
    // The lip must leave some face, and the scale must be above 0 because shapes divide by it.
    if (!(whole.width > 0 && whole.height > lip && painter.Scale() > 0) || !painter.Sees(whole)) return;
    const Color color = GetColor();
    const Rect face{whole.x, whole.y + lip, whole.width, whole.height - lip};
    if (hole > 0) return RoundedShape(painter, face, radius).Frame(hole, color);

    if (shadow > 0) {
        const Rect dropped{whole.x, whole.y - shadow * shadowDrop, whole.width, whole.height};
        RoundedShape(painter, dropped, radius).Blur(shadow, shadowColor.WithAlpha(shadowColor.a * color.a));
    }
    if (color.a > 0) {
        const Color edge = Darkened(color, LipBrightness);
        // As tall as the face but lower by `lip`: with height 50 and lip 6 it spans 0 to 44 and
        // the face 6 to 50. Both place the sprite by the full `rect`, so it does not shift with
        // the fill amount.
        const Rect below{whole.x, whole.y, whole.width, face.height};
        if (lip > 0) RoundedShape(painter, below, radius).Fill(edge, edge, GetSprite().get(), rect);
        RoundedShape(painter, face, radius).Fill(color, Darkened(color, 1 - shade), GetSprite().get(), rect);
    }
    if (border > 0) RoundedShape(painter, face, radius).Stroke(border, borderColor);
}

}  // namespace Vorlen::inline Engine
