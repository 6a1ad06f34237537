#pragma once

#include "core/Interfaces/IShortHitHandler.h"
#include "engine/physics/Physics.h"

namespace Vorlen::App {

/// Reports short taps on its object's collider. Content names it `SceneShortHitHandler`.
class ShortHitHandler final : public Component, public IShortHitHandler {
public:
    Event<RaycastHit> OnHit;

    void HandleShortHit(const RaycastHit& hit) override;
};

}  // namespace Vorlen::App
