#pragma once

#include "engine/render/MeshRenderer.h"
#include "meta/FortManager/CollisionDetector.h"

namespace Vorlen::inline Data {
struct Unit;
}

namespace Vorlen::Meta {

/// The circle around a building that others of its type must keep out of.
class FortObjectRestrictionZone final : public Component {
public:
    void Init(const Unit& unit);
    /// A building without a radius never shows its circle.
    void SetVisible(bool visible);
    void SetLayer(Layer layer) { GetObject().SetLayer(layer); }

    IStatefulEvent<bool>& PositionIsValid() { return positionIsValid; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshState(); }
    void OnDisable() override { RefreshState(); }
    void RefreshState();

    Handle<CollisionDetector> collisionDetector;
    Handle<MeshRenderer> zoneRenderer;
    std::shared_ptr<const Material> materialOk;
    std::shared_ptr<const Material> materialError;

    StatefulEventInt<bool> positionIsValid;
    float radius = 0;
};

}  // namespace Vorlen::Meta
