/*
 * Runs one fort building by joining its record, view, HUD, grips and footprint. Create clones the
 * wrapper and leaves it hidden, CreateObject gives it a view, and SetSelected then decides what is
 * shown and what takes input. The grips own the pose: their events move the HUD and go on to
 * outside listeners, and the record is given the confirmed pose when it is read. The state tells a
 * placed building, whose move can be reverted, from a deferred one, which a cancel takes off the
 * ground.
 */
#include "meta/FortManager/FortObjectWrapper.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICameraControlHandler.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"
#include "data/SharedData/Config/Unit.h"
#include "meta/FortManager/FortManager.h"
#include "meta/FortManager/HeadquartersOutbuildings.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortObjectWrapper);

namespace {

// SetSelected puts the selected building's zones on the moving layer and those of the others on
// the fixed one.
constexpr std::string_view LayerForMovingBuildings = "FortBuildingsRestrictionsMoving";
constexpr std::string_view LayerForFixedBuildings = "FortBuildingsRestrictionsFixed";

}  // namespace

void FortObjectWrapper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("buildingRoot", buildingRoot);
    fields.Required("mover", mover);
    fields.Required("rotator", rotator);
    fields.Required("buildingBasement", buildingBasement);
    fields.Required("restrictionZone", restrictionZone);
    fields.Required("clickHandler", clickHandler);
}

FortObjectWrapper* FortObjectWrapper::Create(const FortBuildingData& data, FortManager& manager) {
    // Looked up before the clone is made, so a missing unit leaves nothing behind in the scene.
    auto unit = Services::BundlesManager().GetByLink<Unit>(data.linkToUnit);
    if (!unit) return nullptr;

    const SceneObject& original = Resources::Load<Template>("FortObjectWrapper")->Root();
    auto* wrapper = original.Clone(Services::SceneController().GetUnitsParent())->GetComponent<FortObjectWrapper>();
    wrapper->Init(manager, data, std::move(unit));
    return wrapper;
}

void FortObjectWrapper::OnCreate() {
    Services::CameraController().OnCameraViewChanged.Add(this, &FortObjectWrapper::UpdateHudPosition);
    mover->OnMoveStart.Add(this, &FortObjectWrapper::OnMoveStart);
    mover->OnMove.Add(this, &FortObjectWrapper::OnPoseChanged);
    mover->OnMoveFinish.Add(this, &FortObjectWrapper::OnMoveFinish);
    mover->OnClick.Add(this, [this] { OnExtraTap.Raise(); });
    // The manager is read when the event fires, not here, so Init may set it after this
    // subscription.
    rotator->OnRotateStart.Add(this, [this] { fortManager->NotifyBuildingMoving(); });
    rotator->OnRotate.Add(this, &FortObjectWrapper::OnPoseChanged);
    clickHandler->OnTap.Add(this, [this] { OnTap.Raise(); });

    buildingBasement->Init(*restrictionZone);
    rotator->SetEnabled(false);
    mover->SetEnabled(false);
    buildingBasement->SetVisible(false);
}

void FortObjectWrapper::Init(FortManager& manager, const FortBuildingData& data, std::shared_ptr<const Unit> unit) {
    fortManager = &manager;
    fortBuildingData = data;
    unitCfg = std::move(unit);
    GetObject().SetName(data.linkToUnit.LinkedObjectId() + "_fort_building");

    // A unit that is not interactable never gets a HUD, which is why every use of the handle
    // checks it for null.
    if (unitCfg->interactable) {
        fortObjectHud = Services::MetaUI().CreateFortObjectHud();
        SetHudMode(FortObjectHudMode::NotSelected);
    }
    mover->Init();
    rotator->Init();
    buildingBasement->Init(GetObject(), *unitCfg);
    // Comes after the HUD is made, because setting the pose raises the grips' events and these
    // place the HUD.
    SetPositionAndRotation(data.position, data.rotation);
    if (unitCfg->isHeadquarters) AddOutbuildings();

    manager.IsMovingBuilding().OnValueChanged.Add(this, [this](bool moving) {
        // A drag lights just the grip under the finger; this lights both on the selected building.
        if (moving && selected) HighlightHandles();
    });
    GetObject().SetActive(false);
}

void FortObjectWrapper::AddOutbuildings() {
    auto* outbuildings = GetObject().AddComponent<HeadquartersOutbuildings>();
    outbuildings->Init(Services::ProfileManager().PvPSummary().Value().userRating.total);
    // Asked for after Init, which makes the storage that holds the handler. It is null when the
    // rating has no storage.
    if (auto* storage = outbuildings->GetShortHitHandler()) {
        storage->OnHit.Add(this, [this] { OnHeadquartersOutbuildingsTap.Raise(); });
    }
}

void FortObjectWrapper::CreateObject() {
    CreateBuilding();
    // Must follow CreateBuilding, since SetSelected ignores an inactive object. If the view could
    // not be loaded, the building stays hidden and this does nothing.
    SetSelected(false);
    if (fortObjectHud) fortObjectHud->Init(GetFortBuildingData());
}

void FortObjectWrapper::CreateBuilding() {
    // This also turns the HUD off and hides the object. If the new view is then missing, the old
    // one is already gone and the building stays hidden.
    if (buildingInstance) DestroyObjectInstance();

    const std::string& unitId = fortBuildingData.linkToUnit.LinkedObjectId();
    const auto viewLink = unitCfg->GetTemplateLinks(fortBuildingData.level).templateLinkBattle;
    const FortBuilding* original = Services::BundlesManager().GetByLink<FortBuilding>(viewLink);
    if (!original) return Log::Error("building {0} has no FortBuilding component, spawn ignored", unitId);

    buildingInstance =
        Instantiate(*original, buildingRoot->Position(), buildingRoot->WorldRotation(), buildingRoot.Get());
    buildingInstance->Init(*this);
    buildingInstance->GetObject().SetName(unitId + "_building");
    restrictionZone->Init(*unitCfg);
    buildingBasement->Init(GetObject(), *unitCfg);
    clickHandler->Init(*unitCfg);
    GetObject().SetActive(true);
}

void FortObjectWrapper::DestroyObjectInstance() {
    // The handle is cleared before the view is destroyed, so code that runs during the destruction
    // finds no view instead of a dying one.
    if (const auto view = std::exchange(buildingInstance, nullptr)) view->GetObject().DestroyNow();
    HideHud();
    GetObject().SetActive(false);
}

void FortObjectWrapper::Destroy() {
    // The HUD is made by the meta UI and not as a part of this object, so it has to be destroyed
    // separately.
    if (const auto hud = std::exchange(fortObjectHud, nullptr)) hud->Destroy();
    GetObject().SetActive(false);
    GetObject().Destroy();
}

// Holds one zone at a time: a new one destroys the one before it, and is parented here so that it
// follows the building.
void FortObjectWrapper::RegisterActionZone(FortBuildingActionZone& zone) {
    if (actionZone) actionZone->GetObject().DestroyNow();
    actionZone = &zone;
    zone.GetObject().SetParent(&GetObject());
}

bool FortObjectWrapper::IsDeferred() const {
    return state == FortObjectState::DeferredPurchase || state == FortObjectState::DeferredPlacement;
}

// Leaves the HUD as it is, so a caller that needs the mode to match the new state must call
// RefreshHud afterwards.
void FortObjectWrapper::SetState(FortObjectState newState) {
    state = newState;
    if (state == FortObjectState::InStorage) buildingBasement->SetVisible(false);
    if (IsDeferred()) HighlightHandles();
}

void FortObjectWrapper::HighlightHandles() {
    mover->SetGraphics(true);
    rotator->SetGraphics(true);
}

FortBuildingData FortObjectWrapper::GetFortBuildingData() const {
    FortBuildingData data = fortBuildingData;
    data.position = mover->GetPosition();
    data.rotation = rotator->GetRotation();
    // Taken from the state and not from the record, so a deferred building reads as not placed.
    data.placed = state == FortObjectState::Placed;
    return data;
}

// Once the pose is confirmed, a later cancel returns to it and not to the pose before the drag.
// The state does not change, which is why `placed` is set by hand.
FortBuildingData FortObjectWrapper::GetModifiedFortBuildingData() {
    rotator->ConfirmRotation();
    mover->ConfirmPosition();
    FortBuildingData data = GetFortBuildingData();
    data.placed = true;
    return data;
}

bool FortObjectWrapper::ProcessExternalDataUpdate(const FortBuildingData& data) {
    // Compared before the record is overwritten. A stored building also answers true, though its
    // view is not rebuilt until it is next created.
    const bool levelChanged = data.level != fortBuildingData.level;
    fortBuildingData = data;
    if (fortObjectHud) fortObjectHud->Init(GetFortBuildingData());
    RefreshHud(true);

    // A stored building stays out of sight, and the selection stays what it was: any other would switch the taps off.
    if (levelChanged && state != FortObjectState::InStorage) {
        CreateBuilding();
        SetSelected(selected, selection);
    }
    return levelChanged;
}

void FortObjectWrapper::SetUnits(std::vector<LinkToUnit> units) {
    fortBuildingData.units = std::move(units);
    RefreshHud(false);
}

// Every building is told of a selection, not just the selected one. Say a movable type A is
// selected: that building shows its footprint and grips, another A shows its footprint and its
// restriction circle, and a B shows its footprint alone. With nothing selected, footprints,
// circles and grips are hidden and interactable buildings take taps again. An inactive building
// keeps its old selection.
void FortObjectWrapper::SetSelected(bool isSelected, std::optional<LinkToUnit> selectedUnit) {
    if (!GetObject().ActiveInHierarchy()) {
        if (isSelected) Log::Error("attempt to select unexising building");
        return;
    }
    selected = isSelected;
    selection = std::move(selectedUnit);

    const Unit* selectedConfig = selection ? Services::ConfigManager().GetUnit(*selection).get() : nullptr;
    // This is about the selected type, not about this building's own.
    const bool movable = selectedConfig && selectedConfig->allowMoveAndRotate;
    const Layer layer(selected ? LayerForMovingBuildings : LayerForFixedBuildings);

    buildingBasement->SetLayer(layer);
    buildingBasement->SetSelected(selected);
    buildingBasement->SetVisible(movable);
    // A selected headquarters shows its footprint even if it cannot be moved, and in the valid
    // material.
    if (selected && selectedConfig && selectedConfig->isHeadquarters) {
        buildingBasement->SetVisible(true);
        buildingBasement->ForceValidMaterial();
    }

    restrictionZone->SetVisible(movable && !selected && selection == fortBuildingData.linkToUnit);
    restrictionZone->SetLayer(layer);
    if (actionZone) {
        actionZone->SetVisible(selected);
        actionZone->SetLayer(layer);
    }

    // A selection anywhere in the fort switches this collider off. Taps on the selected building
    // then come through the mover, if it is enabled.
    clickHandler->SetEnabled(unitCfg->interactable && !selected && !selection);
    moveAndRotateAllowed = movable && selected;
    mover->SetEnabled(moveAndRotateAllowed);
    rotator->SetEnabled(moveAndRotateAllowed);
    RefreshHud(true);
}

// The order of the list is fixed. A movable unit on deferred placement gets Ok and Cancel; once
// placed, with storing, upgrades and barrack slots allowed, it gets Ok, Remove, Cancel, one of the
// two upgrade commands and ManageBarrackSlots.
std::vector<BuildingMetaCommand> FortObjectWrapper::GetAvailableCommands() const {
    using enum BuildingMetaCommand;
    std::vector<BuildingMetaCommand> commands;
    if (unitCfg->allowMoveAndRotate) commands.push_back(Ok);
    if (unitCfg->canBeMovedToStore && state == FortObjectState::Placed) commands.push_back(Remove);
    commands.push_back(Cancel);
    if (IsDeferred()) return commands;

    if (unitCfg->buildingUpgrade.HasValue()) {
        commands.push_back(fortManager->CanUpgrade(fortBuildingData) ? UpgradeAvailable : UpgradeUnavailable);
    }
    if (unitCfg->isBarrack) commands.push_back(ManageBarrackSlots);
    return commands;
}

void FortObjectWrapper::TutorialButtonPressed() {
    fortManager->SetSelected(InstanceId());
}

// Listeners hear of this twice, first with the new position and the old rotation, then with both
// new.
void FortObjectWrapper::SetPositionAndRotation(Vector3Cm position, int32_t rotation) {
    mover->SetPosition(position);
    rotator->SetRotation(rotation);
}

void FortObjectWrapper::CancelCurrentOperation() {
    if (IsDeferred()) {
        // Removes the view but keeps the wrapper and its state, which the caller has to change.
        DestroyObjectInstance();
    } else if (state == FortObjectState::Placed) {
        mover->RevertPosition();
        rotator->RevertRotation();
    } else {
        Log::Error("unexpected cancel request in state {0} for building id {1}", "InStorage", InstanceId());
    }
}

void FortObjectWrapper::OnMoveStart() {
    if (fortObjectHud) fortObjectHud->CreateVaultCard(GetFortBuildingData());
    fortManager->NotifyBuildingMoving();
}

void FortObjectWrapper::OnPoseChanged() {
    UpdateHudPosition();
    OnMovedRotated.Raise(this);
}

void FortObjectWrapper::OnMoveFinish() {
    if (fortObjectHud) {
        fortObjectHud->RemoveVaultCard();
        // Dropping the building over the HUD's card area counts as a Remove command.
        if (fortObjectHud->IsInFortCardsZone()) fortManager->ProcessCommand(BuildingMetaCommand::Remove);
    }
    Services::CameraController().GetControlHandler().ReleaseControl();
}

void FortObjectWrapper::RefreshHud(bool refreshPosition) {
    if (!fortObjectHud) return;
    // A missing view counts as storage whatever the state says.
    if (!buildingInstance || state == FortObjectState::InStorage) {
        SetHudMode(FortObjectHudMode::InStorage);
    } else {
        fortObjectHud->InitBarrackSlots(fortBuildingData.units);
        SetHudMode(selected ? FortObjectHudMode::Selected : FortObjectHudMode::NotSelected);
    }
    if (refreshPosition) UpdateHudPosition();
}

// Listeners are told even when the mode repeats, but not for a building without a HUD.
void FortObjectWrapper::SetHudMode(FortObjectHudMode mode) {
    if (!fortObjectHud) return;
    fortObjectHud->SetMode(mode);
    OnHudModeChanged.Raise(mode);
}

void FortObjectWrapper::UpdateHudPosition() {
    if (!fortObjectHud) return;
    fortObjectHud->SetPosition(GetHudWorldPosition(), GetUpgradeIndicatorPosition(), GetBasementPosition());
}

// Like the two getters below, falls back to the wrapper's own position while there is no view.
Vector3 FortObjectWrapper::GetHudWorldPosition() const {
    return buildingInstance ? buildingInstance->HudPosition() : GetObject().Position();
}

Vector3 FortObjectWrapper::GetUpgradeIndicatorPosition() const {
    return buildingInstance ? buildingInstance->GetUpgradeIndicatorPosition() : GetObject().Position();
}

Vector3 FortObjectWrapper::GetBasementPosition() const {
    return (buildingInstance ? buildingInstance->GetObject() : GetObject()).Position();
}

}  // namespace Vorlen::Meta
