/*
 * Runs the editing of the fort. LoadFort makes one wrapper object per building, and commands then
 * act on the single selected one. A building being bought or taken out of storage stays in a
 * deferred state until Ok sends a request; a successful reply makes it Placed, while cancelling
 * undoes the edit locally. Listeners follow through the raised events and the two stateful flags.
 * Init has to run before anything is selected, because SetSelected needs the scene controller.
 */
#include "meta/FortManager/FortManager.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/GameSettingsFort.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/render/Screen.h"
#include "meta/FortManager/FortObjectWrapper.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortManager);

namespace {

using enum FortObjectWrapper::FortObjectState;

constexpr float CenterOnSeconds = 0.5f;

IProfileBuildings& Buildings() {
    return Services::ProfileManager().Buildings();
}

/// Puts a building where it enters the fort: in the middle of the screen, unless the tutorial has a spot for it.
void MoveToStartPose(FortObjectWrapper& object, Vector3Int TutorialConfig::*tutorialSpot) {
    const ITutorialController& tutorial = Services::TutorialController();
    // The tutorial's config is read only when its spots are in use. Otherwise the middle of the
    // screen is projected onto the ground, so a screen of 1920 by 1080 gives the point under (960,
    // 540), rounded to centimetres.
    const Vector3Cm position =
        !tutorial.IsTutorialCompleted() && tutorial.UseCustomBuildingPlacements()
            ? Vector3Cm((*tutorial.Config()).*tutorialSpot)
            : Vector3Cm::RoundToCm(Services::CameraController().ScreenToGroundPosition(Screen::Size() / 2.0f));
    const GameSettingsFort& settings = *Services::ConfigManager().GameSettings()->fort;
    object.SetPositionAndRotation(position, settings.GetStartBuildingRotation(object.GetUnitConfig().buildingUpgrade));
}

}  // namespace

void FortManager::Init() {
    sceneController = &Services::SceneController();
    sceneController->SetBuildZoneVisible(false);
    // Removing the handler first leaves one subscription when Init runs again, so that a click is
    // not handled twice.
    sceneController->OnEnvironmentClick.Remove(this, &FortManager::OnEnvironmentClick);
    sceneController->OnEnvironmentClick.Add(this, &FortManager::OnEnvironmentClick);
    Buildings().OnBuildingDataChanged.Add(this, &FortManager::OnBuildingDataChanged);
}

void FortManager::LoadFort(const PlayerFortData& playerFortData) {
    Services::MetaUI().HideUnitPreviewStage();
    // The selected building goes with the rest, and nothing may go on thinking it is selected.
    if (selectedObject) UnselectAll();
    DestroyObjects();

    for (const FortBuildingData& data : playerFortData.buildings) {
        FortObjectWrapper* object = AddObject(data);
        if (!object) continue;
        // Where empty slots are allowed, a barrack without units starts with the first unit of the
        // player's army. With an empty army it stays empty.
        if (object->GetUnitConfig().isBarrack && AllowEmptyUnitSlots() && data.units.empty()) {
            const std::vector<UnitState> army = Services::ProfileManager().GetPlayerArmy().availableUnits;
            if (!army.empty()) object->SetUnits({army.front().linkToUnit});
        }
        // A stored building gets its wrapper here but no scene object; DeferredPlacementBuilding
        // creates that when the building is taken out.
        object->SetState(data.placed ? Placed : InStorage);
        if (data.placed) object->CreateObject();
    }
    NotifyAboutFortHudShown();
}

void FortManager::Die() {
    DestroyObjects();
    GetObject().Destroy();
}

// Null when no wrapper can be made, and then nothing is listed. The handlers can hold the plain
// pointer because they hang on events of that same object.
FortObjectWrapper* FortManager::AddObject(const FortBuildingData& data) {
    FortObjectWrapper* object = FortObjectWrapper::Create(data, *this);
    if (!object) return nullptr;

    object->OnMovedRotated.Add(this, [this, object] { OnFortObjectMovedRotated.Raise(object->GetFortBuildingData()); });
    object->OnTap.Add(this, [this, object] {
        // A tap does not switch the selection: while a building is selected, taps on others are
        // ignored, so an unfinished edit is not cancelled by a stray touch.
        if (!selectedObject) SetSelected(object->InstanceId());
    });
    object->OnExtraTap.Add(this, [this, object] {
        // The camera must not travel while the player is positioning a building.
        if (isMovingBuilding.Value()) return;
        Services::CameraController().PlayCenterOn(object->GetObject().Position(), true, true, CenterOnSeconds);
    });
    object->OnHeadquartersOutbuildingsTap.Add(this, [] { Services::MetaUI().ShowDuplicatesProductionWindow(); });
    allObjects.emplace_back(object);
    return object;
}

FortObjectWrapper* FortManager::FindObject(std::string_view instanceId) const {
    for (const auto& object : allObjects) {
        if (object && object->InstanceId() == instanceId) return object.Get();
    }
    return nullptr;
}

void FortManager::DestroyObjects() {
    // The list is emptied before the first Destroy, so code that runs during the destruction finds
    // no dying objects in it.
    for (const auto& object : std::exchange(allObjects, {})) {
        if (object) object->Destroy();
    }
}

// Stored and deferred buildings are included; GrabPlacedBuildings filters them out by their placed
// flag.
PlayerFortData FortManager::GetCurrentFortData() const {
    PlayerFortData fort;
    for (const auto& object : allObjects) {
        if (object) fort.buildings.push_back(object->GetFortBuildingData());
    }
    return fort;
}

// Makes a local object only. Nothing is bought until the Ok command reaches Purchase.
std::string FortManager::DeferredPurchaseBuilding(const LinkToUnit& linkToUnit) {
    const std::string instanceId(deferredPurchaseInstanceId);
    if (FortObjectWrapper* object = AddObject({.instanceId = instanceId, .linkToUnit = linkToUnit})) {
        MoveToStartPose(*object, &TutorialConfig::purchasedBuildingPlacePosition);
        object->CreateObject();
        object->SetState(DeferredPurchase);
        SetSelected(instanceId);
        // SetSelected may cancel an earlier selection, which clears the moving flag, so the flag
        // is raised only afterwards.
        NotifyBuildingMoving();
    }
    return instanceId;
}

void FortManager::DeferredPlacementBuilding(const std::string& instanceId) {
    FortObjectWrapper* object = FindObject(instanceId);
    if (!object) return Log::Error("wrong instance id to place: {0}", instanceId);

    MoveToStartPose(*object, &TutorialConfig::stashedBuildingPlacePosition);
    object->CreateObject();
    // The state has to change before the selection, because SetSelected passes over objects that
    // are in storage and this one would not be told that it is selected.
    object->SetState(DeferredPlacement);
    SetSelected(object->InstanceId());
    NotifyBuildingMoving();
}

void FortManager::DragFortObject(const std::string& instanceId, Vector2 screenPosition) {
    FortObjectWrapper* object = FindObject(instanceId);
    if (!object) return Log::Error("wrong instance id to drag: {0}", instanceId);

    if (object->State() == InStorage) {
        // Dragging out of storage starts a placement, which also selects the building. The drag
        // position below then overrides the start position.
        DeferredPlacementBuilding(instanceId);
    } else if (selectedObject != object) {
        // Done only for a building that is not selected yet. Repeating it for a purchase would
        // destroy the dragged building, since SetSelected cancels the current selection whenever
        // it gets the purchase id.
        SetSelected(instanceId);
    }
    object->SetCenterTo(screenPosition);
}

void FortManager::CancelDragFortObject(const std::string& instanceId) {
    if (selectedObject && selectedObject->InstanceId() == instanceId) SelectedObjectCancel();
}

// Changes the local objects and sends no stash requests. Buildings whose unit may not be moved to
// the store stay where they are.
void FortManager::RemoveAllBuildings() {
    for (const auto& object : allObjects) {
        if (!object->GetUnitConfig().canBeMovedToStore || object->State() == InStorage) continue;
        object->DestroyObjectInstance();
        if (object->State() == Placed) object->SetState(InStorage);
    }
    UnselectAll();
}

// An id that no object has ends with nothing selected, and the objects outside storage are told
// so.
void FortManager::SetSelected(const std::string& instanceId) {
    // All purchases share one id. When a second one starts while the first is selected, both are
    // in the list under that id; cancelling removes the first, so the search below finds the
    // second.
    if (selectedObject && (selectedObject->InstanceId() != instanceId || instanceId == deferredPurchaseInstanceId)) {
        SelectedObjectCancel();
    }
    selectedObject = FindObject(instanceId);

    std::optional<LinkToUnit> selectedUnit;
    if (selectedObject) selectedUnit = selectedObject->GetFortBuildingData().linkToUnit;
    for (const auto& object : allObjects) {
        // Each object outside storage also receives the link of the selected unit, not just
        // whether it is the selected one itself.
        if (object->State() != InStorage) object->SetSelected(object == selectedObject, selectedUnit);
    }
    // The build zone is of use only for a building that can be moved, so selecting a fixed one
    // leaves it hidden.
    sceneController->SetBuildZoneVisible(selectedObject && selectedObject->MoveAndRotateAllowed());
    if (selectedObject) OnFortObjectSelected.Raise(selectedObject->GetFortBuildingData());
    isBuildingSelected.Set(static_cast<bool>(selectedObject));
}

void FortManager::UnselectAll() {
    // Raised before the selection is cleared, since the event carries the building's data.
    if (selectedObject) OnFortObjectDeselected.Raise(selectedObject->GetFortBuildingData());
    selectedObject = nullptr;
    for (const auto& object : allObjects) {
        if (object) object->SetSelected(false);
    }
    // The controller is null until Init has run.
    if (sceneController) sceneController->SetBuildZoneVisible(false);
    isMovingBuilding.Set(false);
    isBuildingSelected.Set(false);
}

// What gets undone depends on the state: an unbought building disappears, one from storage goes
// back there, and a placed one drops its current operation. With nothing selected only the flags
// are reset.
void FortManager::SelectedObjectCancel() {
    isMovingBuilding.Set(false);
    if (const auto object = selectedObject) {
        // Copied up front, because a cancelled purchase is destroyed before its removal is
        // announced.
        const FortBuildingData data = object->GetFortBuildingData();
        if (object->State() == DeferredPurchase) {
            std::erase(allObjects, object);
            object->Destroy();
            OnFortObjectRemoved.Raise(data);
        } else if (object->State() == DeferredPlacement) {
            PutInStorage(*object);
        } else if (object->State() == Placed) {
            object->CancelCurrentOperation();
            OnFortObjectPlaced.Raise(data);
        }
    }
    UnselectAll();
}

// The wrapper stays in allObjects, which is how the building can be found and taken out again.
void FortManager::PutInStorage(FortObjectWrapper& object) {
    object.SetState(InStorage);
    object.DestroyObjectInstance();
    OnFortObjectRemoved.Raise(object.GetFortBuildingData());
}

std::vector<BuildingMetaCommand> FortManager::GetAvailableCommands() const {
    return selectedObject ? selectedObject->GetAvailableCommands() : std::vector<BuildingMetaCommand>();
}

void FortManager::ProcessCommand(BuildingMetaCommand cmd) {
    if (!selectedObject) return;
    switch (cmd) {
        case BuildingMetaCommand::None:
            break;
        case BuildingMetaCommand::Ok:
            TryToPlaceBuilding(*selectedObject);
            break;
        case BuildingMetaCommand::Cancel:
            SelectedObjectCancel();
            break;
        case BuildingMetaCommand::UpgradeAvailable:
        case BuildingMetaCommand::UpgradeUnavailable:
            Services::MetaUI().ShowUpgradeBuildingWindow(selectedObject->GetFortBuildingData());
            break;
        case BuildingMetaCommand::Remove:
            // A deferred building is not placed in the profile, so there is nothing to stash and
            // removing it equals cancelling.
            selectedObject->State() == Placed ? TryRemoveSelected() : SelectedObjectCancel();
            break;
        case BuildingMetaCommand::ManageBarrackSlots:
            ManageBarrackSlots();
            break;
    }
}

bool FortManager::TryToPlaceBuilding(FortObjectWrapper& object) {
    // Read before the modified data, so that Place can return the building to this pose if the
    // request fails.
    const FortBuildingData before = object.GetFortBuildingData();
    // A placed building is already part of the total cost, so moving it is not checked against the
    // points again.
    if (!before.placed && !CanBePlaced(before.linkToUnit)) return false;
    if (selectedObject != &object || !object.PositionIsValid()) return false;

    FortBuildingData wanted = object.GetModifiedFortBuildingData();
    wanted.linkToRace = Services::ProfileManager().GetActiveRace();
    if (object.State() != DeferredPurchase) {
        Place(object, before, wanted);
    } else if (!purchaseInProgress) {
        // While a purchase waits for its reply, another Ok still returns true but sends nothing,
        // so one building is not paid for twice.
        Purchase(object, wanted);
    }
    return true;
}

// The state changes only once the request has succeeded. On failure the old pose returns while
// state and selection stay, so the player can try another spot.
void FortManager::Place(FortObjectWrapper& object, const FortBuildingData& before, const FortBuildingData& wanted) {
    Buildings()
        .PlaceBuilding(wanted)
        .Done(&object,
              [this, &object, wanted] {
                  object.SetState(Placed);
                  UnselectAll();
                  object.RefreshHud(true);
                  OnFortObjectPlaced.Raise(wanted);
              })
        .Fail(&object, [&object, before](const Failure& failure) {
            Log::Error(failure.Message());
            object.SetPositionAndRotation(before.position, before.rotation);
        });
}

// Two requests in a row: buying, then placing what was bought. The building is held by a handle
// because the player may cancel it while the first request is under way, and PlacePurchased then
// finds null.
void FortManager::Purchase(FortObjectWrapper& object, const FortBuildingData& wanted) {
    const auto failed = [](const Failure& failure) { Log::Error(failure.Message()); };
    const auto finished = [this] { purchaseInProgress = false; };

    // Set before the request is made, so that even a reply that comes at once clears it
    // afterwards.
    purchaseInProgress = true;
    Buildings()
        .BuyBuilding(wanted.linkToUnit)
        .Done(this,
              [=, this, object = Handle(&object)](const FortBuildingData& bought) {
                  // The flag is cleared when the placement ends, well or badly, not when the
                  // buying does. If the buying itself fails, there is no placement and the outer
                  // Fail clears it.
                  PlacePurchased(object, bought, wanted).Fail(this, failed).Always(this, finished);
              })
        .Fail(this, failed)
        .Fail(this, finished);
}

IPromise<> FortManager::PlacePurchased(Handle<FortObjectWrapper> object, const FortBuildingData& bought,
                                       const FortBuildingData& wanted) {
    // The building is paid for, so whatever keeps it off the ground leaves it in storage.
    if (!object) {
        // The object was cancelled during the purchase, so a new one is made from the bought data
        // and goes straight to storage.
        if (FortObjectWrapper* stored = AddObject(bought)) PutInStorage(*stored);
        return Deferred<>::Resolved();
    }

    // The object must take in the bought data first, because the placement request below is built
    // from it.
    object->ProcessExternalDataUpdate(bought);
    // The state remains DeferredPurchase until the reply. Were the building still selected, a
    // cancel in the meantime would destroy it although it is paid for.
    UnselectAll();
    return Buildings()
        .PlaceBuilding(object->GetModifiedFortBuildingData())
        .Done(object.Get(),
              [this, object, wanted] {
                  object->SetState(Placed);
                  object->RefreshHud(true);
                  OnFortObjectBought.Raise(object->GetFortBuildingData());
                  OnFortObjectPlaced.Raise(wanted);
              })
        .Fail(object.Get(), [this, object] { PutInStorage(*object); });
}

// Needs a selected building, which ProcessCommand has checked. The building stays in the fort
// until the profile confirms.
void FortManager::TryRemoveSelected() {
    FortObjectWrapper* object = selectedObject.Get();
    Buildings()
        .StashBuilding(object->InstanceId())
        .Done(object,
              [this, object] {
                  PutInStorage(*object);
                  // The player may have selected another building while the request was running,
                  // and that selection is kept.
                  if (selectedObject == object) UnselectAll();
              })
        .Fail(this, [] { Log::Error("Cannot stash building!"); });
}

void FortManager::RemoveSelected() {
    if (selectedObject) PutInStorage(*selectedObject);
    UnselectAll();
}

void FortManager::ManageBarrackSlots() {
    Services::MetaUI()
        .ShowSelectBarrackUnitsWindow(selectedObject->GetFortBuildingData())
        .Done(this, [this, barrack = selectedObject](const std::vector<LinkToUnit>& units) {
            // The window may be answered after the selection has moved on. The units were chosen
            // for this barrack and must not go to another.
            if (!barrack || selectedObject != barrack) return Log::Error("Cannot assign units! No barrack is selected");
            SetBuildingUnitSlots(*barrack, units);
        });
}

// Shows the new units at once and sends the request afterwards; a failure puts the previous units
// back.
void FortManager::SetBuildingUnitSlots(FortObjectWrapper& barrack, std::vector<LinkToUnit> units) {
    FortBuildingData data = barrack.GetFortBuildingData();
    if (units == data.units) return;

    // Surplus units are cut but short lists are not filled up: with three slots unlocked, five
    // units become three and two stay two.
    units.resize(std::min<size_t>(units.size(), GetUnlockedBarrackSlotsAmount(data)));
    // From here data holds the new units for the event and the request, and previous the old ones
    // for a rollback.
    std::vector<LinkToUnit> previous = std::exchange(data.units, units);
    barrack.SetUnits(units);
    OnFortObjectBarrackSlotsChanged.Raise(data);
    Buildings().PlaceBuilding(data).Fail(&barrack, [this, &barrack, previous](const Failure& failure) {
        barrack.SetUnits(previous);
        // The units are restored in any case, but listeners are told only if this barrack is still
        // the selected one.
        if (selectedObject == &barrack) OnFortObjectBarrackSlotsChanged.Raise(barrack.GetFortBuildingData());
        Log::Error("Cannot assign units! {0}", failure.Message());
    });
}

void FortManager::NotifyAboutFortHudShown() {
    for (const auto& object : allObjects) object->RefreshHud(true);
}

void FortManager::NotifyAboutFortHudWillBeShown() {
    for (const auto& object : allObjects) object->HideHud();
}

void FortManager::OnEnvironmentClick() {
    if (!selectedObject || selectedObject->State() == InStorage) return;
    // A click on the ground drops a deferred building. For other selected buildings it confirms
    // the current spot, and if that is refused, for example because the position is invalid, the
    // edit is cancelled.
    if (selectedObject->IsDeferred() || !TryToPlaceBuilding(*selectedObject)) SelectedObjectCancel();
}

void FortManager::OnBuildingDataChanged(const FortBuildingData& data) {
    FortObjectWrapper* object = FindObject(data.instanceId);
    // Data for a building without an object here is ignored. The object takes in the rest and
    // decides by its result whether an upgrade is announced.
    if (object && object->ProcessExternalDataUpdate(data)) OnFortObjectUpgraded.Raise(data);
}

}  // namespace Vorlen::Meta
