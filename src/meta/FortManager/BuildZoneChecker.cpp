/*
 * Watches a building and publishes whether its footprint lies in the build zone. `Init` must
 * supply the root and the size before `OnUpdate` does anything. Each update compares the pose with
 * that of the last test, and past either threshold it tests the four corners anew and sets
 * `positionIsValid`.
 */
#include "meta/FortManager/BuildZoneChecker.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/GameSettingsFort.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(BuildZoneChecker);

void BuildZoneChecker::OnCreate() {
    const GameSettingsFort& settings = *Services::ConfigManager().GameSettings()->fort;
    rotationRefreshTriggerThreshold = settings.gridCasterRotationRefreshTriggerThreshold;
    moveRefreshTriggerThreshold = settings.gridCasterMoveRefreshTriggerThreshold;
}

void BuildZoneChecker::Init(SceneObject& root, Vector2 size) {
    buildingRoot = &root;
    basementSize = size;
    RefreshBuildZone();
}

void BuildZoneChecker::RefreshBuildZone() {
    buildZone = Services::FortManager().GetBuildZone();
}

void BuildZoneChecker::OnUpdate() {
    if (!buildingRoot) return;
    const Vector3 position = buildingRoot->Position();
    const Quaternion rotation = buildingRoot->WorldRotation();
    if (lastKnownRotation && !CheckPositionChanged(position, lastKnownPosition) &&
        !CheckRotationChanged(rotation, *lastKnownRotation)) {
        return;
    }

    // Stored only when a test runs, so slow movement adds up: at a threshold of 0.1, steps of 0.04
    // in one direction bring a test on the third.
    lastKnownPosition = position;
    lastKnownRotation = rotation;
    const Vector2 half = basementSize / 2.0f;
    positionIsValid.Set(CheckIfPositionIsValid(half.x, half.y) && CheckIfPositionIsValid(half.x, -half.y) &&
                        CheckIfPositionIsValid(-half.x, -half.y) && CheckIfPositionIsValid(-half.x, half.y));
}

// Compares squares, which spares the square root.
bool BuildZoneChecker::CheckPositionChanged(Vector3 p1, Vector3 p2) const {
    return glm::dot(p1 - p2, p1 - p2) > moveRefreshTriggerThreshold * moveRefreshTriggerThreshold;
}

bool BuildZoneChecker::CheckRotationChanged(Quaternion r1, Quaternion r2) const {
    return Rotation::Angle(r1, r2) > rotationRefreshTriggerThreshold;
}

// The corner moves and turns with the building, then its height is dropped: world x and z are the
// zone's two axes. Testing corners is enough because a rectangle that holds all four also holds
// what lies between them.
bool BuildZoneChecker::CheckIfPositionIsValid(float localX, float localZ) const {
    const Vector3 corner = buildingRoot->TransformPoint({localX, 0, localZ});
    return buildZone.Contains({corner.x, corner.z});
}

}  // namespace Vorlen::Meta
