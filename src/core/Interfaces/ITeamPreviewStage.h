#pragma once

#include <cstdint>

#include "core/Promises/IPromise.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

class IUnitPreviewSlot;

/// The stage on which the line-up of a battle stands.
class ITeamPreviewStage {
public:
    virtual ~ITeamPreviewStage() = default;

    virtual Vector2 GetScreenButtonPosition(int32_t slotId) = 0;
    virtual Vector2 GetScreenButtonPositionGorlass() = 0;
    /// Null for an index out of range.
    virtual IUnitPreviewSlot* GetUnitSlot(int32_t slotIndex) = 0;
    virtual IUnitPreviewSlot& GetGorlassSlot() = 0;

    virtual void SetSlotState(int32_t slotId, bool isLocked, const UnitState& unitState) = 0;
    virtual void SetGorlass(const UnitState& unitState) = 0;

    virtual IPromise<> FocusOnGorlassSlot(bool immediate) = 0;
    virtual IPromise<> FocusOnUnitSlot(int32_t slotIndex, bool immediate) = 0;
    virtual void ResetCameraImmediately() = 0;
};

}  // namespace Vorlen::inline Core
