/*
 * Declares the two slot elements of the battle preparation window, one for units and one for
 * ability cards. Both are filled through Init and report presses by an event that carries the slot
 * itself, leaving the choice of a replacement to the window.
 */
#pragma once

#include "core/Interfaces/INotificationPersonalizer.h"
#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/UnitState.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Tooltips/TooltipTrigger.h"

namespace Vorlen::UI {

/// The button and the name plate of a unit that stands on the team's stage.
class BattlePrepareUnitSlot final : public ElementBase, public INotificationPersonalizer {
public:
    // Raised for empty slots too; the window subscribes only where a press should do something.
    Event<BattlePrepareUnitSlot*> OnButtonPressed;

    void Describe(Fields& fields) override;
    /// An empty state shows a lock.
    void Init(const UnitState& state);
    void UpdatePosition(Vector2 screenPoint);
    IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder placeholder) override;

private:
    void OnCreate() override;

    Handle<SceneObject> lockIcon;
    Handle<TextL10nWrapper> unitNameLabel;
    Handle<Text> levelText;
    Handle<SceneObject> maxLevelIndicator;
    Handle<Button> unitButton;
    Handle<RectTransform> interactionPanel;

    // Observable, so that a notification tied to this slot can follow the unit as Init changes it.
    StatefulEventInt<std::string> unitId;
};

/// One of the ability cards that go into the battle, or the place for one.
class BattlePrepareAbilitySlot final : public ElementBase, public ITooltipTextProvider {
public:
    Event<BattlePrepareAbilitySlot*> OnButtonPressed;

    void Describe(Fields& fields) override;
    // The hero matters because, at its level, it may override the card. allAbilitiesInUse affects
    // only an unlocked slot without a card.
    void Init(const LinkToCard& card, bool unlocked, bool allAbilitiesInUse, const UnitState& gorlass);
    // Can be fixed text, since Init enables the tooltip trigger only for locked slots.
    std::optional<std::string> GetTooltipTitleText() const override { return Localized("#ability_slot_locked"); }
    std::string GetTooltipText() const override { return {}; }

private:
    void OnCreate() override;

    Handle<Image> abilityIcon;
    Handle<Image> availableSlotIcon;
    Handle<Image> availableSlotBackground;
    Handle<Image> lockedSlotIcon;
    Handle<Image> gorlassOverrideAbilityIcon;
    Handle<Button> button;
    Handle<TooltipTrigger> tooltipTrigger;
    Handle<TextL10nWrapper> allAbilitiesInUseLabel;
    Handle<Text> abilityLevel;
};

}  // namespace Vorlen::UI
