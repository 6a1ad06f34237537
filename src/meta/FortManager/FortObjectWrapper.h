#pragma once

#include <optional>

#include "core/Interfaces/IFortObjectHud.h"
#include "core/Interfaces/ITutorialButton.h"
#include "meta/FortManager/FortBuilding.h"
#include "meta/FortManager/FortObjectBasement.h"
#include "meta/FortManager/FortObjectClickHandler.h"
#include "meta/FortManager/FortObjectMover.h"
#include "meta/FortManager/FortObjectRotator.h"

namespace Vorlen::Meta {

class FortManager;

/// One building of the fort, placed or not: its record, its view, its HUD and its grips.
class FortObjectWrapper final : public Component, public ITutorialButton {
public:
    enum class FortObjectState {
        InStorage,
        DeferredPurchase,   ///< On the ground to be bought, under a placeholder id.
        DeferredPlacement,  ///< Out of storage, and not confirmed yet.
        Placed,
    };

    Event<FortObjectHudMode> OnHudModeChanged;
    Event<> OnTap;
    /// A tap on the building while it is selected.
    Event<> OnExtraTap;
    Event<FortObjectWrapper*> OnMovedRotated;
    Event<> OnHeadquartersOutbuildingsTap;

    /// Hidden until it is given a view. Null for a building that the content does not have.
    static FortObjectWrapper* Create(const FortBuildingData& data, FortManager& manager);

    /// Makes the view and shows the building, unselected.
    void CreateObject();
    /// Takes the view away and hides the building.
    void DestroyObjectInstance();
    /// The whole object, with its HUD.
    void Destroy();
    void RegisterActionZone(FortBuildingActionZone& zone);

    const std::string& InstanceId() const { return fortBuildingData.instanceId; }
    const Unit& GetUnitConfig() const { return *unitCfg; }
    FortObjectState State() const { return state; }
    bool IsDeferred() const;
    void SetState(FortObjectState newState);

    /// With the confirmed pose.
    FortBuildingData GetFortBuildingData() const;
    /// Confirms the pose that the building is shown in, and answers with the record that would place it there.
    FortBuildingData GetModifiedFortBuildingData();
    /// Takes all of a record but its pose. True when the level changed.
    bool ProcessExternalDataUpdate(const FortBuildingData& data);
    void SetUnits(std::vector<LinkToUnit> units);

    /// `selectedUnit` is the type of whichever building is selected.
    void SetSelected(bool isSelected, std::optional<LinkToUnit> selectedUnit = {});
    bool MoveAndRotateAllowed() const { return moveAndRotateAllowed; }
    std::vector<BuildingMetaCommand> GetAvailableCommands() const;
    void TutorialButtonPressed() override;

    bool PositionIsValid() const { return buildingBasement->PositionIsValid(); }
    BoxShape Footprint() const { return buildingBasement->Shape(); }
    void SetPositionAndRotation(Vector3Cm position, int32_t rotation);
    void SetCenterTo(Vector2 screenPosition) { mover->SetCenterTo(screenPosition); }
    void CancelCurrentOperation();

    void RefreshHud(bool refreshPosition);
    void HideHud() { SetHudMode(FortObjectHudMode::Disabled); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Init(FortManager& manager, const FortBuildingData& data, std::shared_ptr<const Unit> unit);
    void AddOutbuildings();
    void CreateBuilding();
    void HighlightHandles();

    void OnMoveStart();
    void OnPoseChanged();
    void OnMoveFinish();

    void SetHudMode(FortObjectHudMode mode);
    void UpdateHudPosition();
    Vector3 GetHudWorldPosition() const;
    Vector3 GetUpgradeIndicatorPosition() const;
    Vector3 GetBasementPosition() const;

    Handle<SceneObject> buildingRoot;
    Handle<FortObjectMover> mover;
    Handle<FortObjectRotator> rotator;
    Handle<FortObjectBasement> buildingBasement;
    Handle<FortObjectRestrictionZone> restrictionZone;
    Handle<FortObjectClickHandler> clickHandler;

    Handle<FortManager> fortManager;
    Handle<IFortObjectHud> fortObjectHud;
    Handle<FortBuilding> buildingInstance;
    Handle<FortBuildingActionZone> actionZone;
    std::shared_ptr<const Unit> unitCfg;
    FortBuildingData fortBuildingData;  ///< Its pose is stale: the grips hold that.
    FortObjectState state = FortObjectState::InStorage;
    bool selected = false;
    std::optional<LinkToUnit> selection;
    bool moveAndRotateAllowed = false;
};

}  // namespace Vorlen::Meta
