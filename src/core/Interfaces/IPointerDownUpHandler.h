#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

/// An object in the world that knows when a finger is on it.
class IPointerDownUpHandler {
public:
    virtual ~IPointerDownUpHandler() = default;

    virtual void PointerDown(Vector2 pos) = 0;
    virtual void PointerUp() = 0;
};

}  // namespace Vorlen::inline Core
