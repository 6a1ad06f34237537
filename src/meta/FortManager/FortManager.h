/*
 * Declares the manager that holds the fort's objects, the selection and the editing flags. Queries
 * are answered from the profile, the content and the held objects. Editing goes through the
 * protected virtual steps, where a subclass can put local changes in place of requests, while the
 * private helpers keep selection, storage and events alike for both.
 */
#pragma once

#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Promises/IPromise.h"
#include "engine/scene/Component.h"

namespace Vorlen::Meta {

class FortObjectWrapper;

/// Keeps an object for every building of the fort, and turns the player's editing into requests of the profile.
class FortManager : public Component, public IFortManager {
public:
    /// The id of a building that is not bought yet.
    static constexpr std::string_view deferredPurchaseInstanceId = "DEFFERED_PURCHASE_INSTANCE_ID";

    IStatefulEvent<bool>& IsMovingBuilding() override { return isMovingBuilding; }
    IStatefulEvent<bool>& IsBuildingSelected() override { return isBuildingSelected; }

    // Fetches the scene controller and subscribes to clicks and profile changes, so it comes
    // before any editing.
    void Init() override;
    // Replaces the fort that was loaded before, along with its selection.
    void LoadFort(const PlayerFortData& playerFortData) override;
    void Die() override;

    PlayerFortData GetCurrentFortData() const override;
    std::vector<FortBuildingData> GetBuildingsInStorage() const override;
    std::vector<FortBuildingData> GrabPlacedBuildings() const override;
    Rect GetBuildZone() const override;
    uint32_t GetPower() const override;

    std::vector<UnitState> GetAvailableUnitsForBarrack() const override;
    uint32_t GetUnlockedBarrackSlotsAmount(const FortBuildingData& fortBuildingData) const override;
    uint32_t GetSlotUnlockLevel(const FortBuildingData& buildingData, uint32_t slotIndex) const override;
    bool AllowEmptyUnitSlots() const override { return false; }

    uint32_t GetBuildingPointsCost(const LinkToUnit& linkToUnit) const override;
    uint32_t GetBuildingPointsIncome(const FortBuildingData& fortBuildingData) const override;
    uint32_t GetTotalBuildingPointsCost() const override;
    uint32_t GetTotalBuildingPointsIncome() const override;
    void NotifyNotEnoughBuildingPoints() override { OnNotEnoughBuildingPoints.Raise(); }

    uint32_t GetMaxBuildingsAmount(const LinkToUnit& linkToUnit) const override;
    bool CanUpgrade(const FortBuildingData& fortBuilding) const override;
    bool CanBePlaced(const LinkToUnit& linkToUnit) const override;
    bool CanBePurchased(const LinkToUnit& linkToUnit) const override;

    void DeferredPlacementBuilding(const std::string& instanceId) override;
    // Returns the id under which the building can be dragged or cancelled until it is bought.
    std::string DeferredPurchaseBuilding(const LinkToUnit& linkToUnit) override;
    void DragFortObject(const std::string& instanceId, Vector2 screenPosition) override;
    void CancelDragFortObject(const std::string& instanceId) override;
    // Dropping needs no work: each drag call has already moved the building, which then waits for
    // a command.
    void DropFortObject(const std::string&) override {}
    void RemoveAllBuildings() override;

    void SetSelected(const std::string& instanceId) override;
    void UnselectAll() override;
    std::vector<BuildingMetaCommand> GetAvailableCommands() const override;
    void ProcessCommand(BuildingMetaCommand cmd) override;

    void NotifyAboutFortHudShown() override;
    void NotifyAboutFortHudWillBeShown() override;
    void NotifyBuildingMoving() { isMovingBuilding.Set(true); }

protected:
    /// True when the attempt was started.
    virtual bool TryToPlaceBuilding(FortObjectWrapper& object);
    // Called with a placed building selected.
    virtual void TryRemoveSelected();
    // The list may be longer than the barrack has slots; the implementation fits it.
    virtual void SetBuildingUnitSlots(FortObjectWrapper& barrack, std::vector<LinkToUnit> units);

    /// Without asking the server.
    void RemoveSelected();

private:
    FortObjectWrapper* AddObject(const FortBuildingData& data);
    /// Null when there is none.
    FortObjectWrapper* FindObject(std::string_view instanceId) const;
    // Leaves the selection alone, so unselect first where the manager lives on.
    void DestroyObjects();

    void SelectedObjectCancel();
    void PutInStorage(FortObjectWrapper& object);
    void Place(FortObjectWrapper& object, const FortBuildingData& before, const FortBuildingData& wanted);
    void Purchase(FortObjectWrapper& object, const FortBuildingData& wanted);
    IPromise<> PlacePurchased(Handle<FortObjectWrapper> object, const FortBuildingData& bought,
                              const FortBuildingData& wanted);
    void ManageBarrackSlots();

    void OnEnvironmentClick();
    void OnBuildingDataChanged(const FortBuildingData& data);

    // Null until Init.
    Handle<ISceneController> sceneController;
    std::vector<Handle<FortObjectWrapper>> allObjects;  ///< In the order of their making.
    // One building at most, null when none is selected.
    Handle<FortObjectWrapper> selectedObject;
    // Set when a building is moved, and cleared by cancelling or unselecting.
    StatefulEventInt<bool> isMovingBuilding;
    StatefulEventInt<bool> isBuildingSelected;
    // True from the buying request until buying has failed or the placement after it has ended.
    bool purchaseInProgress = false;
};

}  // namespace Vorlen::Meta
