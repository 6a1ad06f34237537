/*
 * Keeps a small HUD over one building and swaps it for a storage card when the building is over
 * the strip. SetPosition turns world points into places on the canvas and records whether the
 * building is in the strip's zone; OnUpdate fades between the two looks from that flag. SetMode
 * decides what is visible at all, and CreateVaultCard supplies the card to fade to.
 */
#include "ui/Windows/Fort/FortObjectHud.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Services.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "ui/Helpers/Fade.h"
#include "ui/Windows/Fort/FortBuildingButton.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(FortObjectHud);

namespace {

/// Answers with the point on the screen.
Vector2 PlaceOver(SceneObject& marker, Vector3 worldPosition) {
    const Vector2 screenPoint = Services::CameraController().WorldToScreenPoint(worldPosition);
    // A local position counts from the parent, so the screen point is converted into the parent's
    // space, not the marker's own.
    marker.SetLocalPosition({RectTransform::Of(*marker.Parent()).ScreenToLocal(screenPoint), 0});
    return screenPoint;
}

}  // namespace

void FortObjectHud::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("alphaChangeSpeed", alphaChangeSpeed);
    fields.Add("topClearance", topClearance);
    fields.Required("vaultButtonContainer", vaultButtonContainer);
    fields.Required("vaultButtonTemplate", vaultButtonTemplate);
    fields.Required("myCanvasGroup", myCanvasGroup);
    fields.Required("vaultCardCanvasGroup", vaultCardCanvasGroup);
    fields.Required("barracksSlots", barracksSlots);
    fields.Required("tapToMoveIndicator", tapToMoveIndicator);
    fields.Required("unselectedIndicatorsConainer", unselectedIndicatorsConainer);
    fields.Required("upgradeAvailableIndicator", upgradeAvailableIndicator);
}

void FortObjectHud::OnCreate() {
    // Recorded before KeepGarrisonInView can shift the garrison, as every later placement starts
    // from this spot.
    garrisonRest = RectTransform::Of(barracksSlots->GetObject()).AnchoredPosition();
    // Sets the alphas outright, so a new HUD starts in its final look instead of fading into it.
    myCanvasGroup->SetAlpha(isInFortCardsZone ? 0 : 1);
    vaultCardCanvasGroup->SetAlpha(isInFortCardsZone ? 1 : 0);
}

void FortObjectHud::OnUpdate() {
    FadeTowards(*myCanvasGroup, isInFortCardsZone ? 0 : 1, alphaChangeSpeed);
    FadeTowards(*vaultCardCanvasGroup, isInFortCardsZone ? 1 : 0, alphaChangeSpeed);
}

void FortObjectHud::Init(const FortBuildingData& fortBuildingData) {
    buildingInstanceId.Set(fortBuildingData.instanceId);
    // Needed for copies of the fort screen's template, which start inactive.
    GetObject().SetActive(true);
}

// Selected shows the tap indicator and moves this HUD after its siblings; NotSelected shows the
// garrison and the other indicators. Any other mode hides the object and zeroes both alphas, so
// that it fades in when shown again.
void FortObjectHud::SetMode(FortObjectHudMode mode) {
    const bool selected = mode == FortObjectHudMode::Selected;
    const bool shown = selected || mode == FortObjectHudMode::NotSelected;
    tapToMoveIndicator->SetActive(selected);
    barracksSlots->SetVisible(shown && !selected);
    GetObject().SetActive(shown);
    if (selected) GetObject().SetAsLastSibling();
    if (shown) {
        unselectedIndicatorsConainer->SetActive(!selected);
    } else {
        myCanvasGroup->SetAlpha(0);
        vaultCardCanvasGroup->SetAlpha(0);
    }
}

void FortObjectHud::SetPosition(Vector3 worldPosition, Vector3 upgradeIndicatorPosition, Vector3 basementPosition) {
    const Vector2 screenPoint = PlaceOver(GetObject(), worldPosition);
    PlaceOver(*upgradeAvailableIndicator, upgradeIndicatorPosition);
    PlaceOver(*tapToMoveIndicator, basementPosition);
    // Must follow the placing of this object, whose new local position it reads.
    KeepGarrisonInView();
    isInFortCardsZone = Services::MetaUI().IsPointInFortCardsZone(screenPoint);
}

void FortObjectHud::KeepGarrisonInView() {
    const Rect area = RectTransform::Of(*GetObject().Parent()).LocalRect();
    RectTransform& garrison = RectTransform::Of(barracksSlots->GetObject());
    // Its anchored position is its middle, and the building's mark stands where this object does.
    const float highest = area.y + area.height - topClearance - garrison.Height() / 2 - GetObject().LocalPosition().y;
    // Starts from the resting place each time, so the garrison rises again once there is room.
    // With the area's top at 500, a clearance of 100, a garrison 80 high and this object at 300,
    // highest is 60: a rest of 90 is lowered to 60. With this object at 0 the limit is 360, and 90
    // stands.
    garrison.SetAnchoredPosition({garrisonRest.x, std::min(garrisonRest.y, highest)});
}

void FortObjectHud::CreateVaultCard(const FortBuildingData& fortBuildingData) {
    // Made on first use and then reused, since RemoveVaultCard only deactivates it.
    if (!vaultButtonInstance) {
        vaultButtonInstance = Instantiate(*vaultButtonTemplate, &vaultButtonContainer->GetObject());
        RectLayoutUtil::SnapToParent(vaultButtonInstance->GetRect(), *vaultButtonContainer);
    }
    // Comes before InitFromVault, which deactivates the card again if the unit is unknown.
    vaultButtonInstance->GetObject().SetActive(true);
    vaultButtonInstance->InitFromVault(fortBuildingData, 1);
}

void FortObjectHud::RemoveVaultCard() {
    if (vaultButtonInstance) vaultButtonInstance->GetObject().SetActive(false);
}

IStatefulEvent<std::string>* FortObjectHud::GetPlaceholderValue(NotificationTypePlaceholder placeholder) {
    return placeholder == NotificationTypePlaceholder::InstanceID ? &buildingInstanceId : nullptr;
}

}  // namespace Vorlen::UI
