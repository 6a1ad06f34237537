/*
 * Fills the place of the fort service with answers that hold no state: commands do nothing and
 * queries return empty, zero or false values. A derived class can override the few calls that a
 * test wants to observe and inherit the rest.
 */
#pragma once

#include "core/Interfaces/IFortManager.h"
#include "engine/scene/Component.h"

namespace Vorlen::Testing {

/// Has no buildings.
class NullFortManager : public Component, public IFortManager {
public:
    // Both events are the same object, so a value set through one would show in the other; nothing
    // in this class sets it.
    IStatefulEvent<bool>& IsMovingBuilding() override { return never; }
    IStatefulEvent<bool>& IsBuildingSelected() override { return never; }
    void Init() override {}
    // The data is dropped, so GetCurrentFortData stays empty after a load as well.
    void LoadFort(const PlayerFortData&) override {}
    // Destroys the whole scene object, and with it the other components that sit there.
    void Die() override { GetObject().Destroy(); }
    PlayerFortData GetCurrentFortData() const override { return {}; }
    std::vector<FortBuildingData> GetBuildingsInStorage() const override { return {}; }
    std::vector<FortBuildingData> GrabPlacedBuildings() const override { return {}; }
    Rect GetBuildZone() const override { return {}; }
    uint32_t GetPower() const override { return {}; }
    std::vector<UnitState> GetAvailableUnitsForBarrack() const override { return {}; }
    uint32_t GetUnlockedBarrackSlotsAmount(const FortBuildingData&) const override { return {}; }
    uint32_t GetSlotUnlockLevel(const FortBuildingData&, uint32_t) const override { return {}; }
    bool AllowEmptyUnitSlots() const override { return {}; }
    uint32_t GetBuildingPointsCost(const LinkToUnit&) const override { return {}; }
    uint32_t GetBuildingPointsIncome(const FortBuildingData&) const override { return {}; }
    uint32_t GetTotalBuildingPointsCost() const override { return {}; }
    uint32_t GetTotalBuildingPointsIncome() const override { return {}; }
    void NotifyNotEnoughBuildingPoints() override {}
    uint32_t GetMaxBuildingsAmount(const LinkToUnit&) const override { return {}; }
    // False here and in the two checks below agrees with the zero from GetMaxBuildingsAmount:
    // nothing can be upgraded, placed or bought.
    bool CanUpgrade(const FortBuildingData&) const override { return {}; }
    bool CanBePlaced(const LinkToUnit&) const override { return {}; }
    bool CanBePurchased(const LinkToUnit&) const override { return {}; }
    void DeferredPlacementBuilding(const std::string&) override {}
    // The empty string names no building, and no purchase follows later.
    std::string DeferredPurchaseBuilding(const LinkToUnit&) override { return {}; }
    void DragFortObject(const std::string&, Vector2) override {}
    void CancelDragFortObject(const std::string&) override {}
    void DropFortObject(const std::string&) override {}
    void RemoveAllBuildings() override {}
    void SetSelected(const std::string&) override {}
    void UnselectAll() override {}
    std::vector<BuildingMetaCommand> GetAvailableCommands() const override { return {}; }
    void ProcessCommand(BuildingMetaCommand) override {}
    void NotifyAboutFortHudShown() override {}
    void NotifyAboutFortHudWillBeShown() override {}

private:
    StatefulEventInt<bool> never;
};

}  // namespace Vorlen::Testing
