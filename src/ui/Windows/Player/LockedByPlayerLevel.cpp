/*
 * Switches the button, the badges and two groups of objects to match whether the player's level
 * suffices. SetRequiredLevel stores the level before it asks for a new check, and OnLevelValidated
 * applies a result and keeps it in requirementMet for the next tap.
 */
#include "ui/Windows/Player/LockedByPlayerLevel.h"

#include "ui/Helpers/SetAllActive.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Player/Notificator.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(LockedByPlayerLevel);

void LockedByPlayerLevel::Describe(Fields& fields) {
    PlayerLevelRequirementHanldler::Describe(fields);
    fields.Add("requiredLevel", requiredLevel);
    fields.Add("levelRequirementText", levelRequirementText);
    fields.Add("elementsForLockedState", elementsForLockedState);
    fields.Add("elementsForUnlockedState", elementsForUnlockedState);
    fields.Add("tooltipKey", tooltipKey);
}

void LockedByPlayerLevel::SetRequiredLevel(uint32_t level) {
    requiredLevel = level;
    if (levelRequirementText) levelRequirementText->Localize("#player_level_required", level);
    ValidateCurrentLevel();
}

void LockedByPlayerLevel::OnPointerClick(const PointerEventData&) {
    // Once the level is reached, the tap is left to the button. Outside a window, the tooltip gets
    // a null window rectangle.
    if (requirementMet) return;
    const auto* window = GetComponentInParent<BaseWindow>();
    TooltipsController::ShowTooltip(window ? &RectTransform::Of(*window) : nullptr, RectTransform::Of(*this), {},
                                    Localized(tooltipKey, requiredLevel));
}

void LockedByPlayerLevel::OnLevelValidated(bool met) {
    requirementMet = met;
    // Inactive children are included, or a badge hidden at this moment would miss the change.
    for (Notificator* badge : GetComponentsInChildren<Notificator>(Inactive::Include)) badge->SetEnabled(met);
    GetButton().SetInteractable(met);
    SetAllActive(elementsForLockedState, !met);
    SetAllActive(elementsForUnlockedState, met);
}

}  // namespace Vorlen::UI
