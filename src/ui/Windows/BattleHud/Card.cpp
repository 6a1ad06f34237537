/*
 * Draws one card of the hand and follows the BattleCard on the same object. Init subscribes to its
 * events and then applies its present values by hand, so the face is right before the first event;
 * later changes come through SetProgress, OnCanUseChange and OnVisibilityChange. Whether the
 * button accepts input is settled in UpdateInteractable, and isBeingDragged affects both that and
 * what Init leaves visible.
 */
#include "ui/Windows/BattleHud/Card.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"
#include "ui/Helpers/GrayColorer.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(Card);

void Card::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("imageActive", imageActive);
    fields.Required("progressBar", progressBar);
    fields.Add("costLabel", costLabel);
    fields.Add("costDeficitLabel", costDeficitLabel);
    fields.Required("selectedFrame", selectedFrame);
    fields.Required("flareVFX", flareVFX);
    fields.Add("priceBlock", priceBlock);
    fields.Add("sizeAvailable", sizeAvailable);
    fields.Add("sizeInQueue", sizeInQueue);
}

template <class T>
T& Card::Find(Handle<T>& kept, std::string_view complaint) {
    if (!kept) kept = GetComponent<T>();
    if (!kept) Log::Error(complaint, GetObject().Name());
    return *kept;
}

ButtonDraggable& Card::GetButton() {
    return Find(button, "button has no ButtonDraggable component: {0}");
}

BattleCard& Card::GetBattleCard() {
    return Find(battleCard, "BattleCard component not found on: {0}");
}

bool Card::Init(const std::any& link) {
    BattleCard& card = GetBattleCard();
    // Init runs again on the same skill card when the hand changes; without the cancel each event
    // would be handled once per past call.
    toBattleCard.Cancel();
    toBattleCard += card.OnProgressChange.Add(this, &Card::SetProgress);
    toBattleCard += card.OnCanUseChange.Add(this, &Card::OnCanUseChange);
    toBattleCard += card.OnVisibilityChange.Add(this, &Card::OnVisibilityChange);

    const bool changed = card.Init(link);
    if (changed) flareVFX->SetActive(false);
    imageActive->SetSprite(card.GetIcon());
    progressBar->Fill().SetSprite(card.GetIcon());
    OnCanUseChange(card.CanUse());
    // A card that is refilled in the middle of a drag stays hidden.
    SetVisible(!isBeingDragged);
    SetCost(card.Cost());
    SetProgress(card.Progress());
    return changed;
}

void Card::SetCost(int32_t cost) {
    for (const Handle<Text>& label : {costLabel, costDeficitLabel}) {
        if (label) label->SetText(Format("{0}", cost));
    }
}

void Card::SetProgress(float progress) {
    // The bar covers what is still missing: progress 0.25 gives 0.75, and a full card gives 0.
    progressBar->SetValue(1 - progress);
    UpdateInteractable();
}

void Card::OnCanUseChange(bool canUse) {
    UpdateInteractable();
    if (auto* grayColorer = imageActive->GetComponent<GrayColorer>()) grayColorer->SetGray(!canUse);
    if (!costLabel || !costDeficitLabel) return;
    // With energy 3 and cost 4 the deficit label replaces the normal one; at energy 4 the normal
    // one is back. battleCard can be used directly, since Init has filled it before this can be
    // called.
    const bool deficit = Services::BattleTracker().PlayerResourceTracker().EnergyAmount().Value1() < battleCard->Cost();
    costDeficitLabel->GetObject().SetActive(deficit);
    costLabel->GetObject().SetActive(!deficit);
}

void Card::OnVisibilityChange(bool visible) {
    SetVisible(visible);
    if (visible) flareVFX->SetActive(true);
}

void Card::UpdateInteractable(std::optional<bool> interactable) {
    if (!interactable) interactable = CanUse() && !Services::BattleTracker().ReplayMode();
    // During a drag a request to turn the button off is dropped, while one to turn it on still
    // passes.
    if (*interactable || !isBeingDragged) GetButton().SetInteractable(*interactable);
}

void Card::SetBeingDragged(bool dragged) {
    isBeingDragged = dragged;
    SetVisible(!dragged);
    if (!dragged) GetButton().CancelDrag();
}

void Card::SetSelected(bool selected) {
    selectedFrame->GetObject().SetActive(selected && GetButton().Interactable());
}

void Card::SetInQueueState(bool inQueue) {
    // Here affording means being in the hand: a queued card is told false without a look at the
    // energy.
    GetBattleCard().SetCanAfford(!inQueue);
    RectTransform::Of(*this).SetSize(inQueue ? sizeInQueue : sizeAvailable);
}

void Card::SetVisible(bool visible) {
    imageActive->SetEnabled(visible);
    progressBar->GetObject().SetActive(visible);
    if (auto* back = GetComponent<Image>()) back->SetEnabled(visible);
    if (priceBlock) priceBlock->SetActive(visible);
}

void Card::ShowSpawnIndicatorScreenPos(Vector2 screenPos) {
    ShowSpawnIndicatorWorldPos(Services::SceneController().GetGroundPoint(screenPos));
}

bool Card::ApplyIfCanScreenPos(Vector2 screenPos) {
    return ApplyIfCanWorldPos(Services::SceneController().GetGroundPoint(screenPos));
}

}  // namespace Vorlen::UI
