/*
 * Fills one building card, fades it and carries its taps and drags to the fort manager.
 * InitFromShop and InitFromVault share InitCommon, then decide through SetUsable whether pointer
 * events count at all. OnButtonEvent turns a click into one BeginPlacementTransaction, and a drag
 * into the same transaction followed by moves and a drop or cancel. The instance id ties these
 * steps together: a vault card has it from set-up, a shop card gets it from the purchase.
 */
#include "ui/Windows/Fort/FortBuildingButton.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "ui/Helpers/Fade.h"
#include "ui/Windows/Controls/BuyButton.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(FortBuildingButton);

void FortBuildingButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("shopModeRoot", shopModeRoot);
    fields.Required("vaultModeRoot", vaultModeRoot);
    fields.Required("buildingNames", buildingNames);
    fields.Required("lotImages", lotImages);
    fields.Required("buyButon", buyButon);
    fields.Required("buildingCanBePlacedBg", buildingCanBePlacedBg);
    fields.Required("buildingCantBePlacedBg", buildingCantBePlacedBg);
    fields.Required("buildingPointsCostText", buildingPointsCostText);
    fields.Required("buildingsAvailable", buildingsAvailable);
    fields.Required("lvlLabel", lvlLabel);
    fields.Required("buttonDraggable", buttonDraggable);
    fields.Required("buildingStats", buildingStats);
}

// InitCommon checks canvasGroup for null because it is found, or added, only here; OnUpdate uses
// it unchecked.
void FortBuildingButton::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = GetObject().AddComponent<CanvasGroup>();
    buttonDraggable->onEvent.Add(this, &FortBuildingButton::OnButtonEvent);
}

void FortBuildingButton::OnUpdate() {
    constexpr float alphaChangeSpeed = 2;
    FadeTowards(*canvasGroup, shouldBeVisible ? 1 : 0, alphaChangeSpeed);
}

const Unit* FortBuildingButton::InitCommon(FortBuildingsMode newMode, const LinkToUnit& link) {
    const Unit* unit = Services::ConfigManager().GetUnit(link).get();
    // Runs for known units too, so a card hidden earlier for an unknown one comes back when it is
    // filled again. On null the callers stop, and the mode and link keep their old values.
    GetObject().SetActive(unit != nullptr);
    if (!unit) return nullptr;

    mode = newMode;
    linkToUnit = link;
    shopModeRoot->SetActive(mode == FortBuildingsMode::Shop);
    vaultModeRoot->SetActive(mode == FortBuildingsMode::Vault);
    for (const auto& name : buildingNames) name->Localize(Unit::GetKeyName(link));
    for (const auto& image : lotImages) image->SetSprite(unit->shopIcon);

    const bool canBePlaced = Services::FortManager().CanBePlaced(link);
    buildingCanBePlacedBg->SetActive(canBePlaced);
    buildingCantBePlacedBg->SetActive(!canBePlaced);
    buildingPointsCostText->SetText(ToText(unit->buildingPointsCost));
    // A refilled card shows at once: with the flag alone, a card faded out by an earlier placement
    // would have to fade back in through OnUpdate.
    shouldBeVisible = true;
    if (canvasGroup) canvasGroup->SetAlpha(1);
    return unit;
}

void FortBuildingButton::InitFromShop(const LinkToUnit& link) {
    const Unit* unit = InitCommon(FortBuildingsMode::Shop, link);
    if (!unit) return;
    instanceId.clear();
    GetObject().SetName(link.LinkedObjectId());
    buyButon->GetObject().SetName(link.LinkedObjectId() + "_building_shop_button");
    buildingStats->SetUp(*unit);

    const IFortManager& fort = Services::FortManager();
    buyButon->Init(unit->shopPrice, fort.CanBePurchased(link) && fort.CanBePlaced(link));
    // Read after Init, since the buy button's own state decides whether the card reacts to taps
    // and drags.
    SetUsable(buyButon->IsUnlocked());
    const uint32_t allowed = fort.GetMaxBuildingsAmount(link);
    const uint32_t owned = Services::ProfileManager().Buildings().GetBuildingsAmount(link);
    // Both amounts are unsigned, so the comparison guards the subtraction: 5 allowed and 3 owned
    // shows 2, while 3 allowed and 5 owned shows 0 instead of wrapping round to a huge number.
    buildingsAvailable->SetText(ToText(allowed > owned ? allowed - owned : 0));
}

void FortBuildingButton::InitFromVault(const FortBuildingData& fortBuildingData, int count) {
    if (!InitCommon(FortBuildingsMode::Vault, fortBuildingData.linkToUnit)) return;
    // On a card that stands for several equal buildings, this is the one that gets placed; count
    // only feeds the label.
    instanceId = fortBuildingData.instanceId;
    GetObject().SetName(linkToUnit.LinkedObjectId() + "_vault_button");
    lvlLabel->SetText(ToText(fortBuildingData.level));
    buildingsAvailable->SetText(ToText(count));
    SetUsable(Services::FortManager().CanBePlaced(linkToUnit));
}

void FortBuildingButton::SetUsable(bool usable) {
    handleClickAndDrag = usable;
    buttonDraggable->SetButtonIsDraggable(usable);
}

void FortBuildingButton::OnButtonEvent(PointerEventType type, const PointerEventData& data) {
    if (!handleClickAndDrag) return;
    if (type == PointerEventType::Drag) Drag(data.position);
    if (type == PointerEventType::EndDrag) EndDrag(data.position);
    // A short drag ends in a click too, which must not put a second building down.
    if (type == PointerEventType::Click && !placementInProgress) BeginPlacementTransaction();
}

// The fort manager's events set this card up anew in the middle of these calls, so it is given copies of the ids.

void FortBuildingButton::Drag(Vector2 position) {
    // The first drag event opens the transaction and the later ones only move the building. A
    // refusal leaves the flag down, so the next drag event asks again.
    if (!placementInProgress) placementInProgress = BeginPlacementTransaction();
    if (!placementInProgress) return;
    // Back over the strip the card fades in again, as letting go there cancels the placement.
    shouldBeVisible = Services::MetaUI().IsPointInFortCardsZone(position);
    Services::FortManager().DragFortObject(std::string(instanceId), position);
}

void FortBuildingButton::EndDrag(Vector2 position) {
    const bool overStrip = Services::MetaUI().IsPointInFortCardsZone(position);
    if (overStrip) {
        Services::FortManager().CancelDragFortObject(std::string(instanceId));
    } else {
        Services::FortManager().DropFortObject(instanceId);
    }
    shouldBeVisible = overStrip;
    // A shop card's id belonged to that one purchase, and the next one brings its own. A vault
    // card still stands for a stored building and keeps its id.
    if (mode == FortBuildingsMode::Shop) instanceId.clear();
    placementInProgress = false;
}

// Serves both clicks and drags. Nothing is bought or placed unless CanBePlaced agrees; a refusal
// is announced through the fort manager and returns false with the card unchanged.
bool FortBuildingButton::BeginPlacementTransaction() {
    IFortManager& fort = Services::FortManager();
    if (!fort.CanBePlaced(linkToUnit)) {
        fort.NotifyNotEnoughBuildingPoints();
        return false;
    }
    if (mode == FortBuildingsMode::Shop) {
        instanceId = fort.DeferredPurchaseBuilding(LinkToUnit(linkToUnit));
    } else {
        fort.DeferredPlacementBuilding(std::string(instanceId));
    }
    // Set after the calls above, because a refresh during them runs InitCommon, which turns the
    // flag back on.
    shouldBeVisible = false;
    return true;
}

}  // namespace Vorlen::UI
