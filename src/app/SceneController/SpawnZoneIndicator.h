#pragma once

#include "core/Interfaces/IBattleTracker.h"
#include "engine/render/MeshRenderer.h"

namespace Vorlen::App {

/// The line up to which the player may deploy; it glides after the front.
class SpawnZoneIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetVisible(bool isVisible);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vector3 DeployLine() const;

    float followSpeed = 1;
    Handle<MeshRenderer> zoneRenderer;
    std::shared_ptr<const Material> zoneMaterialActive;
    std::shared_ptr<const Material> zoneMaterialInactive;

    Handle<IBattleTracker> tracker;  ///< The scene outlasts it by a few frames.
};

}  // namespace Vorlen::App
