/*
 * Draws the whole texture over the whole rectangle in the graphic's colour, whatever its
 * proportions; without a texture it draws nothing.
 */
#include "engine/canvas/Graphics/RawImage.h"

#include "engine/canvas/Graphics/Painter.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("texture", texture);
}

void RawImage::Draw(const Painter& painter, const Rect& rect) const {
    if (texture) painter.AddQuad(rect, {0, 0, 1, 1}, GetColor(), texture);
}

}  // namespace Vorlen::inline Engine
