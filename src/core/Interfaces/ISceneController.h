/*
 * Gives access to the scene through one interface: it reports taps on the ground, turns screen
 * points into world points, and shows or hides the spawn markers and zones. `Init` takes the game
 * mode that the scene is to serve.
 */
#pragma once

#include "data/SharedData/MetaEnums.h"
#include "engine/base/Event.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {
class SceneObject;
}

namespace Vorlen::inline Core {

/// The open fort or battlefield scene.
class ISceneController {
public:
    virtual ~ISceneController() = default;

    /// The world point of a short tap.
    Event<Vector3> OnEnvironmentClick;

    virtual void Init(GameMode sceneGameMode) = 0;
    virtual SceneObject* GetUnitsParent() = 0;
    virtual Vector3 GetCameraStartPoint() = 0;
    virtual Vector3 GetGroundPoint(Vector2 screenPosition) = 0;

    // The caller judges whether the spot is valid and passes the verdict in, together with both
    // scales.
    virtual void ShowSpawnIndicatorWorldPos(Vector3 worldPosition, float markerScale, float effectScale,
                                            bool isGroundPositionValidForSpawn) = 0;
    virtual void ShowSpawnTapFailIndicator(Vector3 worldPosition) = 0;
    virtual void HideSpawnIndicator() = 0;
    virtual void SetBuildZoneVisible(bool buildZoneVisible) = 0;
    virtual void SetSpawnZoneVisible(bool isVisible) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Die() = 0;
};

}  // namespace Vorlen::inline Core
