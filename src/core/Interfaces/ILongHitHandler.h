#pragma once

namespace Vorlen::inline Core {

/// An object in the world that reacts to a long tap.
class ILongHitHandler {
public:
    virtual ~ILongHitHandler() = default;

    virtual void HandleLongHit() = 0;
};

}  // namespace Vorlen::inline Core
