#pragma once

#include "engine/render/DrawList.h"

namespace Vorlen::inline Engine {

/// A corner of a graphic's triangle, in the graphic's own space.
struct CanvasVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// Turns what the graphics of one object draw into triangles on the screen. It is handed down the tree by value, and
/// each object adds its pose and its effects.
struct Painter {
    DrawList* list = nullptr;
    float canvasScale = 1;
    Matrix4 toScreen{1};
    Color tint;
    DrawStyle style;

    /// Pixels to one unit of the object.
    float Scale() const { return glm::length(Vector2(toScreen[0])); }
    Vector2 ToScreen(Vector2 local) const { return Vector2(toScreen * Vector4(local, 0, 1)); }
    /// Whether any of the rectangle can be seen through the clip.
    bool Sees(const Rect& local) const;
    void ClipTo(const Rect& local);

    void AddTriangles(std::span<const CanvasVertex> corners, std::span<const uint32_t> triangles,
                      const std::shared_ptr<const Texture>& texture = nullptr) const;
    void AddQuad(const Rect& rect, const Rect& uv, Color color, const std::shared_ptr<const Texture>& texture) const;

private:
    Rect ScreenBox(const Rect& local) const;
};

/// A component that changes how its object and all below it are drawn.
class IPaintEffect {
public:
    virtual ~IPaintEffect() = default;
    virtual void Apply(Painter& painter) const = 0;
};

}  // namespace Vorlen::inline Engine
