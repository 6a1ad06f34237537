#pragma once

#include "engine/canvas/Graphics/Image.h"

namespace Vorlen::inline Engine {

/// A rectangle with rounded corners, in its colour or covered by its sprite. It catches touches unless told otherwise.
/// Its shading and its lip follow its colour, so that code can recolour it as a whole.
class Panel final : public Image {
public:
    Panel() : Image(true) {}

    void Describe(Fields& fields) override;

    void SetBorderColor(Color newColor) { borderColor = newColor; }

private:
    void Draw(const Painter& painter, const Rect& rect) const override;

    float radius = 0;
    float shade = 0;  ///< How much darker the bottom is than the top, from 0 to 1.
    float lip = 0;    ///< The height of a darker edge below, which makes it stand out like a key.
    float border = 0;
    Color borderColor;
    float shadow = 0;  ///< How far the shadow fades out.
    Color shadowColor{0, 0, 0, 0.45f};
    float shadowDrop = 0.3f;  ///< As a share of `shadow`; 0 makes it a glow.
    /// When above 0, the panel is a frame instead: its colour lies around a clear rounded window, and fades into it
    /// over this far, as a spotlight does.
    float hole = 0;
};

}  // namespace Vorlen::inline Engine
