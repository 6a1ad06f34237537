#pragma once

namespace Vorlen::inline Engine {
struct RaycastHit;
}

namespace Vorlen::inline Core {

/// An object in the world that reacts to a short tap.
class IShortHitHandler {
public:
    virtual ~IShortHitHandler() = default;

    virtual void HandleShortHit(const RaycastHit& hit) = 0;
};

}  // namespace Vorlen::inline Core
