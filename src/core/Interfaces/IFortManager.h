/*
 * Declares the fort editor as one object that holds the current fort and its selection. LoadFort
 * brings a fort in, and calls then address a single building by its instance id, a kind of
 * building by LinkToUnit. Changes are announced through events that mostly carry the building's
 * FortBuildingData.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

/// Buys, places, moves, stores and upgrades the fort's buildings.
class IFortManager {
public:
    virtual ~IFortManager() = default;

    Event<FortBuildingData> OnFortObjectSelected;
    Event<FortBuildingData> OnFortObjectPlaced;
    Event<FortBuildingData> OnFortObjectBought;
    Event<FortBuildingData> OnFortObjectMovedRotated;
    Event<FortBuildingData> OnFortObjectRemoved;
    Event<FortBuildingData> OnFortObjectUpgraded;
    Event<FortBuildingData> OnFortObjectDeselected;
    Event<FortBuildingData> OnFortObjectBarrackSlotsChanged;
    // Carries no building or amount, so a listener that wants to show the shortfall has to ask for
    // the point totals itself.
    Event<> OnNotEnoughBuildingPoints;

    virtual IStatefulEvent<bool>& IsMovingBuilding() = 0;
    virtual IStatefulEvent<bool>& IsBuildingSelected() = 0;

    virtual void Init() = 0;
    virtual void LoadFort(const PlayerFortData& playerFortData) = 0;
    virtual void Die() = 0;

    // The type is the one LoadFort takes, so the result can be handed back to it.
    virtual PlayerFortData GetCurrentFortData() const = 0;
    virtual std::vector<FortBuildingData> GetBuildingsInStorage() const = 0;
    virtual std::vector<FortBuildingData> GrabPlacedBuildings() const = 0;
    /// On the ground, in metres. It widens with the headquarters' level.
    virtual Rect GetBuildZone() const = 0;
    virtual uint32_t GetPower() const = 0;

    virtual std::vector<UnitState> GetAvailableUnitsForBarrack() const = 0;
    virtual uint32_t GetUnlockedBarrackSlotsAmount(const FortBuildingData& fortBuildingData) const = 0;
    virtual uint32_t GetSlotUnlockLevel(const FortBuildingData& buildingData, uint32_t slotIndex) const = 0;
    virtual bool AllowEmptyUnitSlots() const = 0;

    virtual uint32_t GetBuildingPointsCost(const LinkToUnit& linkToUnit) const = 0;
    virtual uint32_t GetBuildingPointsIncome(const FortBuildingData& fortBuildingData) const = 0;
    virtual uint32_t GetTotalBuildingPointsCost() const = 0;
    // Both totals are unsigned, so compare them before subtracting: an income of 10 less a cost of
    // 12 wraps to 4294967294, not -2.
    virtual uint32_t GetTotalBuildingPointsIncome() const = 0;
    virtual void NotifyNotEnoughBuildingPoints() = 0;

    virtual uint32_t GetMaxBuildingsAmount(const LinkToUnit& linkToUnit) const = 0;
    virtual bool CanUpgrade(const FortBuildingData& fortBuilding) const = 0;
    virtual bool CanBePlaced(const LinkToUnit& linkToUnit) const = 0;
    virtual bool CanBePurchased(const LinkToUnit& linkToUnit) const = 0;

    /// These two put a building down, selected and moving, until the player confirms the spot.
    virtual void DeferredPlacementBuilding(const std::string& instanceId) = 0;
    // Takes a kind of building, since a purchase has no instance yet; DeferredPlacementBuilding
    // names one that exists.
    virtual std::string DeferredPurchaseBuilding(const LinkToUnit& linkToUnit) = 0;
    // The position is on the screen, while GetBuildZone is in metres on the ground, so the two
    // can't be compared directly.
    virtual void DragFortObject(const std::string& instanceId, Vector2 screenPosition) = 0;
    virtual void CancelDragFortObject(const std::string& instanceId) = 0;
    virtual void DropFortObject(const std::string& instanceId) = 0;
    virtual void RemoveAllBuildings() = 0;

    virtual void SetSelected(const std::string& instanceId) = 0;
    virtual void UnselectAll() = 0;
    // Neither this nor ProcessCommand names a building, so the one they concern has to come from
    // the manager's own state.
    virtual std::vector<BuildingMetaCommand> GetAvailableCommands() const = 0;
    virtual void ProcessCommand(BuildingMetaCommand cmd) = 0;

    virtual void NotifyAboutFortHudShown() = 0;
    virtual void NotifyAboutFortHudWillBeShown() = 0;
};

}  // namespace Vorlen::inline Core
