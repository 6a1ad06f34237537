#pragma once

#include <optional>

#include "core/StatefulEvent/StatefulEvent.h"
#include "engine/scene/Component.h"

namespace Vorlen::Meta {

/// Tests a footprint's corners against the build zone, again whenever the building has moved or turned far enough.
class BuildZoneChecker final : public Component {
public:
    void Init(SceneObject& root, Vector2 size);
    void RefreshBuildZone();

    IStatefulEvent<bool>& PositionIsValid() { return positionIsValid; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool CheckPositionChanged(Vector3 p1, Vector3 p2) const;
    bool CheckRotationChanged(Quaternion r1, Quaternion r2) const;
    bool CheckIfPositionIsValid(float localX, float localZ) const;

    StatefulEventInt<bool> positionIsValid;
    Handle<SceneObject> buildingRoot;
    float rotationRefreshTriggerThreshold = 1;  ///< Degrees.
    float moveRefreshTriggerThreshold = 0.1f;   ///< Metres.
    Vector3 lastKnownPosition{0};
    std::optional<Quaternion> lastKnownRotation;  ///< Empty before the first test.
    Vector2 basementSize{0};
    Rect buildZone;
};

}  // namespace Vorlen::Meta
