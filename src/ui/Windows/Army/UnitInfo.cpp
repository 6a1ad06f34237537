/*
 * Drives the screen of a single unit: its model, name, level, description, and the panels that
 * sell levels and tiers. SetupContent is the centre; Init, paging and a promotion outside
 * UnitUpgrade lead to it, and it redraws everything from the entry at selectedUnitIndex. It also
 * sets tierUpgradeAvailable, by which ShowUpgradePanel later picks its panel. The list is shared
 * with the window that owns the screen, so its contents may change from outside, and the index
 * must then be found again through KeepSelection.
 */
#include "ui/Windows/Army/UnitInfo.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "ui/Windows/Army/UnitInfoPanelDesc.h"
#include "ui/Windows/Army/UnitInfoPanelUpgradeLevel.h"
#include "ui/Windows/Army/UnitTierUpgradePanel.h"
#include "ui/Windows/Army/UnitUpgrade.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Controls/HeaderRight.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitInfo);

void UnitInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("headerLeft", headerLeft);
    fields.Required("headerRight", headerRight);
    fields.Required("charSwitchLeftButton", charSwitchLeftButton);
    fields.Required("charSwitchRightButton", charSwitchRightButton);
    fields.Required("hideTierUpgradePanelButton", hideTierUpgradePanelButton);
    fields.Required("unseenUnitNotificatorLeft", unseenUnitNotificatorLeft);
    fields.Required("unseenUnitNotificatorRight", unseenUnitNotificatorRight);
    fields.Required("tierUpgradePanel", tierUpgradePanel);
    fields.Required("panelDesc", panelDesc);
    fields.Required("panelUpgradeLevel", panelUpgradeLevel);
    fields.Required("upgradesFadeBackground", upgradesFadeBackground);
    fields.Required("unitLevelButtonGroup", unitLevelButtonGroup);
    fields.Add("showUnseenUnitsNotifications", showUnseenUnitsNotifications);
    fields.Required("currentUnitName", currentUnitName);
    fields.Required("level", level);
    fields.Required("maxLevel", maxLevel);
    fields.Required("levelBGImage", levelBGImage);
    fields.Required("maxLevelColor", maxLevelColor);
    fields.Required("regularLevelColor", regularLevelColor);
    previewDrag.Describe(fields);
}

void UnitInfo::OnCreate() {
    headerLeft->Init("#window_characterinfo_title", [this] { OnBackButtonPressed.Raise(); });
    headerRight->InitWithoutButtons();
    charSwitchLeftButton->OnClick.Add(this, [this] { ChangeUnit(-1); });
    charSwitchRightButton->OnClick.Add(this, [this] { ChangeUnit(1); });
    previewDrag.Follow(*this, unitPreviewSlot);

    upgradesFadeBackground->OnClick.Add(this, &UnitInfo::ShowHomePanel);
    hideTierUpgradePanelButton->OnClick.Add(this, &UnitInfo::ShowHomePanel);
    panelDesc->OnLevelUpButton.Add(this, &UnitInfo::ShowUpgradePanel);
    panelUpgradeLevel->Load();
    panelUpgradeLevel->OnBackButton.Add(this, &UnitInfo::ShowHomePanel);
    panelUpgradeLevel->OnUpgraded.Add(this, [this] {
        // Passes a copy of the index, because a listener is expected to call Init, which writes
        // that field. The animation comes last, so it plays on the refreshed unit.
        OnUnitUpgraded.Raise(int{selectedUnitIndex});
        PlayLevelUp();
    });
    tierUpgradePanel->OnTierUpgradeClick.Add(this, &UnitInfo::UnlockNextTier);
    ShowHomePanel();
}

void UnitInfo::Init(SharedUnits newUnits, int index, IUnitPreviewSlot& slot, bool resetToHomePanel) {
    units = std::move(newUnits);
    // For 5 units, 9 becomes 4 and -2 becomes 0. The inner max keeps the upper bound at 0 for an
    // empty list, where SetupContent then returns without drawing.
    selectedUnitIndex = Clamp(index, 0, std::max(static_cast<int>(units->size()) - 1, 0));
    unitPreviewSlot = &slot;
    // When false, an open panel stays open, so a player can buy several levels in a row.
    if (resetToHomePanel) ShowHomePanel();
    SetupContent(resetToHomePanel);
    charSwitchLeftButton->SetInteractable(units->size() > 1);
    charSwitchRightButton->SetInteractable(units->size() > 1);
}

void UnitInfo::KeepSelection() {
    // Moves the index alone and redraws nothing. The unit is known by unitId, which SetupContent
    // set when it last drew.
    Select(LinkToUnit(unitId.Value()));
}

bool UnitInfo::LeavePanel() {
    // Must be read before ShowHomePanel switches the background off. ShowPanel keeps it active
    // exactly while a panel is open, so it serves as the flag.
    const bool open = upgradesFadeBackground->GetObject().ActiveSelf();
    ShowHomePanel();
    return open;
}

void UnitInfo::SetupContent(bool isFirstInit) {
    if (selectedUnitIndex >= std::ssize(*units)) return;
    // A copy, so `link` doesn't point into the shared list, which others may change.
    const UnitState state = (*units)[selectedUnitIndex];
    const LinkToUnit& link = state.linkToUnit;
    const IProfileUnits& owned = Services::ProfileManager().Units();
    if (unitPreviewSlot) unitPreviewSlot->SetState(false, state);
    unitId.Set(link.LinkedObjectId());

    const bool atMaxTier = owned.IsMaxTierReached(link);
    // Called for its effect as well as its answer: it fills the level panel, and false is taken to
    // mean that no level is left to buy.
    const bool atMaxLevel = !panelUpgradeLevel->TrySetupContent(link, isFirstInit);
    // A tier is on offer once the levels of the present one are used up and another tier follows.
    // The cost is asked for in that case alone, and its presence tells panelDesc which button to
    // show.
    tierUpgradeAvailable = atMaxLevel && !atMaxTier;
    panelDesc->SetupContent(link, isFirstInit,
                            tierUpgradeAvailable ? std::optional(owned.GetNextTierUnlockCost(link)) : std::nullopt);

    currentUnitName->Localize(Unit::GetKeyName(link));
    level->Localize("#unit_level", UnitFacts::ShownLevel(link, state.level));
    // At the top level of a lower tier the cap is still shown as a number, since a promotion can
    // raise it.
    if (atMaxLevel && atMaxTier) {
        maxLevel->Localize("#max_level");
    } else {
        maxLevel->Localize("#max_level_formatted", UnitFacts::ShownLevel(link, UnitFacts::MaxLevel(link)));
    }
    levelBGImage->SetColor(atMaxLevel ? maxLevelColor : regularLevelColor);
    unitLevelButtonGroup->SetActive(!atMaxLevel);
    // Closes the level panel when the purchase just made was the last one it could sell.
    if (atMaxLevel) ShowHomePanel();

    UpdateNotificators(link);
    OnUnitChanged.Raise();
}

void UnitInfo::ChangeUnit(int offset) {
    const int count = static_cast<int>(units->size());
    if (count == 0) return;
    // Wraps at both ends. Adding count first matters because % keeps a negative sign in C++: with
    // 5 units, going left from 0 gives (5 - 1 + 0) % 5 = 4, and going right from 4 gives 10 % 5 =
    // 0.
    selectedUnitIndex = (count + offset + selectedUnitIndex) % count;
    SetupContent(true);
}

/// The index stays as it is for a unit that is not in the list.
void UnitInfo::Select(const LinkToUnit& unit) {
    const auto found = std::ranges::find(*units, unit, &UnitState::linkToUnit);
    if (found != units->end()) selectedUnitIndex = static_cast<int>(found - units->begin());
}

// Null closes both panels; otherwise the one whose address matches is opened and the other closed.
void UnitInfo::ShowPanel(const ElementBase* panel) {
    upgradesFadeBackground->GetObject().SetActive(panel != nullptr);
    tierUpgradePanel->GetObject().SetActive(panel == tierUpgradePanel.Get());
    panelUpgradeLevel->GetObject().SetActive(panel == panelUpgradeLevel.Get());
}

void UnitInfo::ShowUpgradePanel() {
    if (!tierUpgradeAvailable) return ShowPanel(panelUpgradeLevel.Get());
    ShowPanel(tierUpgradePanel.Get());
    tierUpgradePanel->SetUp(units->at(selectedUnitIndex));
}

void UnitInfo::PlayLevelUp() {
    if (unitPreviewSlot) unitPreviewSlot->PlayLevelUp();
}

void UnitInfo::UnlockNextTier(const UnitState& state) {
    // The old link is captured by value, as `state` may be gone when the answer arrives.
    Services::ProfileManager()
        .Units()
        .UnlockNextTier(state.linkToUnit)
        .Done(this, [this, oldUnit = state.linkToUnit](const UnitState& newUnit) { OnTierUnlocked(oldUnit, newUnit); });
}

void UnitInfo::OnTierUnlocked(const LinkToUnit& oldUnit, const UnitState& newUnit) {
    // A promotion gives the unit a new link, so the entry is replaced in place under the old one.
    // Select must come after, or it would not find the new link.
    for (UnitState& state : *units) {
        if (state.linkToUnit == oldUnit) state = newUnit;
    }
    Select(newUnit.linkToUnit);

    // Outside a UnitUpgrade the result is shown right here; inside one, a presentation comes first
    // and the rest waits for its callback.
    if (!GetComponentInParent<UnitUpgrade>()) {
        ShowHomePanel();
        SetupContent(true);
        return PlayLevelUp();
    }
    Services::MetaUI().ShowUnitPresentation(newUnit.linkToUnit, [self = Handle(this), link = newUnit.linkToUnit] {
        // The screen may have been destroyed or hidden during the presentation, hence the handle
        // instead of a bare `this`.
        if (!self || !self->GetObject().ActiveInHierarchy()) return;
        *self->units = UnitFacts::OwnedOfSameKind(link);
        self->Select(link);
    });
}

void UnitInfo::UpdateNotificators(const LinkToUnit& unit) {
    IProfileUnits& owned = Services::ProfileManager().Units();
    const bool gorlass = UnitFacts::IsGorlass(unit);
    // Showing a unit is what marks it as seen. Gorlass units have a record of their own.
    if (gorlass) {
        owned.RegisterGorlassAsSeen(unit);
    } else {
        owned.RegisterUnitAsSeen(unit);
    }
    unseenUnitNotificatorLeft->SetActive(CanShowUnseeenUnitNotificator(-1, gorlass));
    unseenUnitNotificatorRight->SetActive(CanShowUnseeenUnitNotificator(1, gorlass));
}

/// Whether a unit that the player has not looked at lies that way, before the end of the list.
bool UnitInfo::CanShowUnseeenUnitNotificator(int direction, bool gorlasses) const {
    if (!showUnseenUnitsNotifications) return false;
    IProfileUnits& owned = Services::ProfileManager().Units();
    // From index 2 of 5, left checks 1 and 0, and right checks 3 and 4. Unlike ChangeUnit it
    // doesn't wrap. One flag picks the record for the whole list, which is therefore taken to hold
    // a single kind.
    for (int index = selectedUnitIndex + direction; index >= 0 && index < std::ssize(*units); index += direction) {
        const LinkToUnit& link = (*units)[index].linkToUnit;
        if (!(gorlasses ? owned.HasSeenGorlass(link) : owned.HasSeenUnit(link))) return true;
    }
    return false;
}

}  // namespace Vorlen::UI
