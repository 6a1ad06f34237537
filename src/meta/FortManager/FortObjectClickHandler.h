#pragma once

#include "core/Interfaces/IShortHitHandler.h"
#include "engine/physics/Collider.h"

namespace Vorlen::inline Data {
struct Unit;
}

namespace Vorlen::Meta {

/// Takes the tap that selects a building.
class FortObjectClickHandler final : public Component, public IShortHitHandler {
public:
    Event<> OnTap;

    void Init(const Unit& unit);
    /// Switches the whole object, with its collider.
    void SetEnabled(bool enable) { GetObject().SetActive(enable); }
    void HandleShortHit(const RaycastHit&) override { OnTap.Raise(); }

    void Describe(Fields& fields) override;

private:
    Handle<BoxCollider> basementCollider;
};

}  // namespace Vorlen::Meta
