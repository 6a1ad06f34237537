#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::App {

/// The marker under a dragged card: whether it can be played there, and how far its effect reaches.
class SpawnIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetVisible(bool isVisible, std::optional<bool> spawnAvailable = {});
    /// The marker never shrinks below its own size.
    void SetPositionAndSize(Vector3 position, float markerScale);
    void SetEffectRadius(float effectScale);

private:
    Handle<SceneObject> spawnAvailableIcon;
    Handle<SceneObject> effectRadiusTransform;
    Handle<SceneObject> spawnUnavailableIcon;
    Handle<SceneObject> availableGlow;
    Handle<SceneObject> unavailableGlow;
};

}  // namespace Vorlen::App
