#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

/// An object in the world that a finger can drag. Points are on the screen.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// True when the object takes the drag.
    virtual bool DragTryStart(Vector2 pos) = 0;
    virtual void DragHandle(Vector2 from, Vector2 to) = 0;
    virtual void DragFinish() = 0;
};

}  // namespace Vorlen::inline Core
