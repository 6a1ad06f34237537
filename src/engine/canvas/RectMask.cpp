/*
 * Limits what the painter draws to the object's own rectangle, in local space.
 */
#include "engine/canvas/RectMask.h"

#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(RectMask);

void RectMask::Apply(Painter& painter) const {
    painter.ClipTo(RectTransform::Of(*this).LocalRect());
}

}  // namespace Vorlen::inline Engine
