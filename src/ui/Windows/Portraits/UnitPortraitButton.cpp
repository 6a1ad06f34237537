/*
 * Fills one unit's card from its state and reports clicks on it. Init may be run again for another
 * unit. It stores the state first, because ShowAvailability and ShowCards read the stored copy and
 * not the argument.
 */
#include "ui/Windows/Portraits/UnitPortraitButton.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/Config/UnitFamily.h"
#include "ui/Windows/Portraits/UnitFacts.h"
#include "ui/Windows/Text/CustomProgressBar.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitPortraitButton);

void UnitPortraitButton::AvailabilityState::Describe(Fields& fields) {
    fields.Required("elements", elements);
    fields.Required("availability", availability);
}

void UnitPortraitButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("unitImage", unitImage);
    fields.Required("unitName", unitName);
    fields.Required("level", level);
    fields.Required("button", button);
    fields.Required("lockedImageColor", lockedImageColor);
    fields.Add("unlockedImageColor", unlockedImageColor);
    fields.Required("requiredRatingText", requiredRatingText);
    fields.Required("availabilityStates", availabilityStates);
    fields.Required("cardProgressBar", cardProgressBar);
    fields.Required("maxLevelState", maxLevelState);
}

void UnitPortraitButton::OnCreate() {
    // The event carries the card itself, so a listener can read the unit from GetUnitState at the
    // time of the click.
    button->OnClick.Add(this, [this] { OnButtonClick.Raise(this); });
}

void UnitPortraitButton::Init(const UnitState& state) {
    unitState = state;
    const LinkToUnit& link = state.linkToUnit;
    // Only this availability dims the card and blocks its button; the others differ in the objects
    // that ShowAvailability picks.
    const bool locked = state.Availability() == UnitAvailability::LockedByFamily;
    // Goes through the stateful value that GetPlaceholderValue hands out for the unit's id.
    unitId.Set(link.LinkedObjectId());
    GetObject().SetName(link.LinkedObjectId());

    ShowAvailability();
    ShowCards(locked);

    const auto family = Services::ProfileManager().Units().GetFamilyForUnit(link);
    // The text is set for every unit, with a rating of 0 for one that has no family.
    requiredRatingText->SetText(
        Localized("#family_unlock_required_rating", family ? family->requiredPlayerBestRating : 0));
    unitName->Localize(Unit::GetKeyName(link));
    level->Localize("#unit_level", UnitFacts::ShownLevel(link, state.level));

    const auto record = UnitFacts::Record(state);
    unitImage->SetColor(locked ? lockedImageColor : unlockedImageColor);
    // Clearing the sprite keeps a reused card from showing the previous unit's picture.
    unitImage->SetSprite(record ? record->cardIcon : nullptr);
    button->SetInteractable(!locked);
}

/// An object may be listed for several states, so all are hidden before any is shown.
void UnitPortraitButton::ShowAvailability() {
    for (const AvailabilityState& state : availabilityStates) {
        for (const Handle<SceneObject>& element : state.elements) element->SetActive(false);
    }
    for (const AvailabilityState& state : availabilityStates) {
        if (state.availability != unitState.Availability()) continue;
        for (const Handle<SceneObject>& element : state.elements) element->SetActive(true);
    }
}

// The bar and the maximum mark are never shown together. A locked card below the maximum shows
// neither, while one at the maximum shows the mark even if it is locked.
void UnitPortraitButton::ShowCards(bool locked) {
    const bool atMaxLevel = UnitFacts::IsAtMaxLevel(unitState);
    maxLevelState->SetActive(atMaxLevel);
    cardProgressBar->GetObject().SetActive(!atMaxLevel && !locked);
    // At the maximum there is no next level to ask the cost of, so the hidden bar is left as it
    // was.
    if (!atMaxLevel) cardProgressBar->SetValue(unitState.cards, UnitFacts::CardsForNextLevel(unitState), false);
}

}  // namespace Vorlen::UI
