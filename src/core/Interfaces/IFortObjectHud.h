/*
 * Declares the overlay of a single fort building, which is handed the building's data, its barrack
 * units, a mode and its points in the world.
 */
#pragma once

#include <vector>

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

/// The fort editor's overlay above one building.
class IFortObjectHud {
public:
    virtual ~IFortObjectHud() = default;

    virtual void Init(const FortBuildingData& fortBuildingData) = 0;
    virtual void InitBarrackSlots(const std::vector<LinkToUnit>& units) = 0;
    virtual void SetMode(FortObjectHudMode mode) = 0;
    virtual void SetPosition(Vector3 worldPosition, Vector3 upgradeIndicatorPosition, Vector3 basementPosition) = 0;
    virtual bool IsInFortCardsZone() const = 0;
    virtual void CreateVaultCard(const FortBuildingData& fortBuildingData) = 0;
    // Takes no argument, so the overlay itself has to remember the card that CreateVaultCard made.
    virtual void RemoveVaultCard() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Vorlen::inline Core
