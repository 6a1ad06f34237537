#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Sprite.h"
#include "pack/picture/Portrait.h"

namespace Vorlen::Pack {

/// One coat of paint. It has at most one of the five forms, and without any it fills its box.
/// Points are shares of the box, from its bottom left.
struct PictureLayer {
    Rect box{0, 0, 1, 1};  ///< In shares of the picture.

    bool ellipse = false;
    std::vector<Vector2> polygon;
    std::shared_ptr<const Sprite> picture;  ///< Another picture, or an icon.
    std::optional<Portrait> portrait;
    std::vector<std::string> pixels;  ///< Rows from the top; a character that is not in `legend` is clear.
    std::map<std::string, Color> legend;

    /// Both multiply the form's own colours.
    Color color;
    Gradient gradient;
    Vector2 from{0.5f, 0};
    Vector2 to{0.5f, 1};
    bool radial = false;  ///< The gradient runs outwards from `from`, and ends as far away as `to`.

    void Describe(Fields& fields);
    void PaintOn(Picture& target) const;
};

/// The text that a picture is made from: its layers, from the back to the front.
struct PictureRecipe {
    static constexpr int LongestSide = 2048;

    std::array<int, 2> size{};
    std::vector<PictureLayer> layers;

    void Describe(Fields& fields);
    /// Throws `JsonError`.
    Texture Paint() const;
};

}  // namespace Vorlen::Pack
