#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

/// How long a rectangle wants to be along one axis. Content writes a number, `fit` or `fill`.
struct Length {
    enum class Kind { Fill, Fit, Fixed };

    Kind kind = Kind::Fill;
    float units = 0;
};

/// Content writes one length for both axes, or `[width, height]`.
struct Lengths {
    std::array<std::optional<Length>, 2> along;
};

/// Distances from the four sides. Content writes one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& outer) const {
        return Rect::FromCorners(outer.Min() + Vector2(left, bottom), outer.Max() - Vector2(right, top));
    }
};

template <>
struct Codec<Length> {
    static void Read(Length& length, const Json& json, ContentReader*);
    static Json Write(Length length);
};

template <>
struct Codec<Lengths> {
    static void Read(Lengths& lengths, const Json& json, ContentReader* content);
    static Json Write(const Lengths& lengths) { return WriteItems(lengths.along); }
};

template <>
struct Codec<Edges> {
    static void Read(Edges& edges, const Json& json, ContentReader*);
    static Json Write(Edges edges) { return Json::List{edges.left, edges.top, edges.right, edges.bottom}; }
};

}  // namespace Vorlen::inline Engine
