/*
 * Draws the unit and ability slots of the battle preparation window. Each Init sets the whole look
 * of its slot from the arguments and can be called repeatedly on the same element, so it resets
 * texts and indicators before it returns early for an empty slot. Clicks are passed on through
 * OnButtonPressed, and the window decides what they do. Showing a unit has a side effect: it is
 * registered as seen in the profile.
 */
#include "ui/Windows/Prepare/BattlePrepareSlots.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileAbilities.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitLevels.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BattlePrepareUnitSlot);
VORLEN_COMPONENT(BattlePrepareAbilitySlot);

void BattlePrepareUnitSlot::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("lockIcon", lockIcon);
    fields.Required("unitNameLabel", unitNameLabel);
    fields.Required("levelText", levelText);
    fields.Required("maxLevelIndicator", maxLevelIndicator);
    fields.Required("unitButton", unitButton);
    fields.Required("interactionPanel", interactionPanel);
}

void BattlePrepareUnitSlot::OnCreate() {
    unitButton->OnClick.Add(this, [this] { OnButtonPressed.Raise(this); });
}

void BattlePrepareUnitSlot::Init(const UnitState& state) {
    const LinkToUnit& unit = state.linkToUnit;
    GetObject().SetName(unit.LinkedObjectId());
    // Set before the early return, so that notifications bound to this value also follow a slot
    // that becomes empty.
    unitId.Set(unit.LinkedObjectId());
    lockIcon->SetActive(!unit.HasValue());
    unitNameLabel->GetObject().SetActive(unit.HasValue());
    // Clears what a previous unit left behind, as the lines that fill these in are skipped for an
    // empty slot or a unit without level data.
    levelText->SetText("");
    maxLevelIndicator->SetActive(false);
    if (!unit.HasValue()) return;

    IConfigManager& config = Services::ConfigManager();
    unitNameLabel->Localize(Unit::GetKeyName(unit));
    if (const auto levels = config.GetUnitLevels(unit)) {
        // The offset affects only the displayed number: level 3 with an offset of 10 reads 13,
        // while the maximum check below compares the plain 3. The sum is made in 64 bits so that
        // it cannot overflow.
        levelText->SetText(ToText(int64_t{state.level} + levels->visualLevelOffset));
        maxLevelIndicator->SetActive(std::cmp_greater_equal(state.level, levels->GetMaxAvailableLevel()));
    }
    // Heroes and ordinary units have separate seen registers. A unit without a config record
    // counts as an ordinary one.
    if (const auto& record = config.GetUnit(unit); record && record->isGorlass) {
        Services::ProfileManager().Units().RegisterGorlassAsSeen(unit);
    } else {
        Services::ProfileManager().Units().RegisterUnitAsSeen(unit);
    }
}

void BattlePrepareUnitSlot::UpdatePosition(Vector2 screenPoint) {
    // Moves only the inner panel; the point is first converted from screen space to this slot's
    // own rectangle.
    interactionPanel->SetAnchoredPosition(GetRect().ScreenToLocal(screenPoint));
}

IStatefulEvent<std::string>* BattlePrepareUnitSlot::GetPlaceholderValue(NotificationTypePlaceholder) {
    // The same unit id answers whichever placeholder is asked for. The pointer leads to a member,
    // so it is valid only as long as the slot lives.
    return &unitId;
}

void BattlePrepareAbilitySlot::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("abilityIcon", abilityIcon);
    fields.Required("availableSlotIcon", availableSlotIcon);
    fields.Required("availableSlotBackground", availableSlotBackground);
    fields.Required("lockedSlotIcon", lockedSlotIcon);
    fields.Required("gorlassOverrideAbilityIcon", gorlassOverrideAbilityIcon);
    fields.Required("button", button);
    fields.Required("tooltipTrigger", tooltipTrigger);
    fields.Required("allAbilitiesInUseLabel", allAbilitiesInUseLabel);
    fields.Required("abilityLevel", abilityLevel);
}

void BattlePrepareAbilitySlot::OnCreate() {
    button->OnClick.Add(this, [this] { OnButtonPressed.Raise(this); });
}

void BattlePrepareAbilitySlot::Init(const LinkToCard& card, bool unlocked, bool allAbilitiesInUse,
                                    const UnitState& gorlass) {
    // Together with the flags this gives four looks: locked, filled, vacant with a spare card to
    // choose, and vacant with the label that all cards are in use.
    const bool vacant = unlocked && !card.HasValue();
    abilityIcon->SetEnabled(unlocked && card.HasValue());
    availableSlotIcon->GetObject().SetActive(vacant && !allAbilitiesInUse);
    availableSlotBackground->SetEnabled(vacant && !allAbilitiesInUse);
    lockedSlotIcon->SetEnabled(!unlocked);
    tooltipTrigger->SetEnabled(!unlocked);
    allAbilitiesInUseLabel->GetObject().SetActive(vacant && allAbilitiesInUse);
    allAbilitiesInUseLabel->Localize("#ability_all_abilities_in_use");

    const auto hero = gorlass.HasValue() ? Services::ConfigManager().GetUnit(gorlass.linkToUnit) : nullptr;
    // TryOverrideAbilityCard takes the card it may replace, so it gets a copy. Only its answer is
    // used, to show the override icon; the sprite and level below still belong to the original
    // card.
    LinkToCard played = card;
    gorlassOverrideAbilityIcon->GetObject().SetActive(hero && hero->TryOverrideAbilityCard(played, gorlass.level));

    abilityLevel->SetText("");
    if (!card.HasValue()) return;
    if (const auto record = Services::BundlesManager().GetByLink<Data::Card>(card))
        abilityIcon->SetSprite(record->icon);
    abilityLevel->SetText(ToText(Services::ProfileManager().Abilities().GetAbilityState(card).level));
}

}  // namespace Vorlen::UI
