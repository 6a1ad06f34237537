#pragma once

#include "data/SharedData/UnitState.h"

namespace Vorlen::inline Engine {
class SceneObject;
}

namespace Vorlen::inline Core {

/// One unit's place on a stage.
class IUnitPreviewSlot {
public:
    virtual ~IUnitPreviewSlot() = default;

    virtual SceneObject* GetButtonMarker() = 0;
    /// In degrees about the up axis.
    virtual void Rotate(float angle) = 0;
    /// An empty state removes the unit.
    virtual void SetState(bool isLocked, const UnitState& unitState) = 0;
    virtual void PlayLevelUp() = 0;
    virtual void RemoveUnit() = 0;
};

}  // namespace Vorlen::inline Core
