/*
 * Sizes its rectangle from the parent's size; without a parent or a positive ratio it leaves it
 * alone.
 */
#include "engine/canvas/Layout/AspectRatioFitter.h"

#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(AspectRatioFitter);

void AspectRatioFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("ratio", ratio);
    fields.Add("cover", cover);
}

void AspectRatioFitter::Fit() const {
    if (!GetObject().Parent() || !(ratio > 0)) return;
    const Vector2 room = RectTransform::Of(*GetObject().Parent()).Size();
    // In a parent of 400 by 300, ratio 2 gives 600 by 300 to cover and 400 by 200 to fit.
    const float height = cover ? std::max(room.y, room.x / ratio) : std::min(room.y, room.x / ratio);
    RectTransform& rect = RectTransform::Of(*this);
    rect.Resize(0, height * ratio);
    rect.Resize(1, height);
}

}  // namespace Vorlen::inline Engine
