/*
 * Lets the player put units from a collection into the slots of one barrack. OnInit starts a new
 * deferred result and fills both sets of slots, whose clicks all arrive in OnSlotClick. The
 * selected barrack slot is the target for the next unit picked, and Select redraws everything that
 * depends on it. The slots themselves hold the edited state; initData isn't changed. OnHiding
 * reads them back and resolves the result.
 */
#include "ui/Windows/Fort/SelectBarrackUnits.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

VORLEN_WINDOW(SelectBarrackUnits, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void SelectBarrackUnits::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("collectionPanel", collectionPanel);
    fields.Required("closeButtons", closeButtons);
    fields.Required("titleText", titleText);
    fields.Required("barrackSlotsSet", barrackSlotsSet);
    fields.Required("unitsCollectionSet", unitsCollectionSet);
    fields.Required("unitCard", unitCard);
    fields.Required("cardsContainer", cardsContainer);
    fields.Required("confirmButton", confirmButton);
    fields.Required("clearSlotButton", clearSlotButton);
    fields.Required("cooldownText", cooldownText);
    fields.Required("scroll", scroll);
}

void SelectBarrackUnits::OnLoad() {
    fortManager = &Services::FortManager();
    for (const auto& button : closeButtons) button->OnClick.Add(this, [this] { StackingHide(); });
    confirmButton->OnClick.Add(this, [this] { StackingHide(); });
    clearSlotButton->OnClick.Add(this, &SelectBarrackUnits::ClearSelectedSlot);
    titleText->SetText(Localized("#select_barrack_units"));
    unitCard->GetObject().SetActive(false);
}

void SelectBarrackUnits::OnInit() {
    selectionResult = Deferred<std::vector<LinkToUnit>>::GetFromPool();
    if (!fortManager) return;

    allUnits = fortManager->GetAvailableUnitsForBarrack();
    // Frees the cards of the previous opening before the slots are filled. Otherwise CreateCard
    // would find none hidden and the pool would grow each time.
    for (const auto& card : cardsPool) card->GetObject().SetActive(false);
    DisplayCollectionPage();
    DisplayBarrack();
    // Comes after both sets are filled, since it walks their slots and sums the spawn times of the
    // cards placed in the barrack.
    Select(nullptr);
    SetClearButtonActive(false);
}

void SelectBarrackUnits::OnHiding() {
    if (!selectionResult || !selectionResult.IsPending()) return;
    std::vector<LinkToUnit> selectedUnits;
    // Walks every barrack slot, so a position in the result is a slot index. With units in slots 0
    // and 2 of three, the middle link has the id "null".
    for (const BarrackSlot* slot : BarrackSlots()) {
        selectedUnits.push_back(slot->Card() ? slot->Card()->Unit().linkToUnit : LinkToUnit("null"));
    }
    // The member is emptied before the result is resolved, so another call of OnHiding stops at
    // the check above.
    std::exchange(selectionResult, {}).Resolve(std::move(selectedUnits));
}

void SelectBarrackUnits::DisplayCollectionPage() {
    unitsCollectionSet->InitFrom<BarrackSlot>(allUnits, [this](BarrackSlot& slot, const UnitState& unit) {
        // Collection slots are never locked and belong to no barrack, which is how OnSlotClick
        // tells them from the others.
        slot.SetUp(false, false, 1);
        ListenToEvents(slot);
        Fill(slot, unit);
    });
}

void SelectBarrackUnits::DisplayBarrack() {
    const uint32_t unlocked = fortManager->GetUnlockedBarrackSlotsAmount(initData);
    const int32_t count = Services::BundlesManager().GetByType<BuildingLevels>()->maxBarrackSlotsAmount;
    // Shows the maximum number of slots, not just the open ones. With 2 unlocked of 5, indices 0
    // and 1 are open and 2 to 4 are locked, each with the level that unlocks it.
    barrackSlotsSet->Init<BarrackSlot>(count, [&](BarrackSlot& slot, uint32_t index) {
        slot.SetUp(true, index >= unlocked, fortManager->GetSlotUnlockLevel(initData, index));
        ListenToEvents(slot);
        if (index >= initData.units.size() || !initData.units[index].HasValue()) return;

        const auto unit = std::ranges::find(allUnits, initData.units[index], &UnitState::linkToUnit);
        // A stored unit that the player's available units lack gets no card here, only a log
        // entry.
        if (unit != allUnits.end()) return Fill(slot, *unit);
        Log::Error("Unit inside barrack not found in profile: {0}", initData.units[index].LinkedObjectId());
    });
}

void SelectBarrackUnits::ListenToEvents(BarrackSlot& slot) {
    // The sets are filled again at each opening and may hand out the same slots. A second
    // subscription would make one click select a barrack slot and at once deselect it.
    slot.OnSlotClick.Remove(this, &SelectBarrackUnits::OnSlotClick);
    slot.OnSlotClick.Add(this, &SelectBarrackUnits::OnSlotClick);
}

// Reuses the first hidden card of the pool, or clones the template, which OnLoad keeps hidden. The
// card must be activated here, because being active is what marks it as taken.
BarrackUnitCard& SelectBarrackUnits::CreateCard(const UnitState& unit) {
    const auto free = std::ranges::find_if(cardsPool, [](const auto& card) { return !card->GetObject().ActiveSelf(); });
    BarrackUnitCard& card = free != cardsPool.end()
                                ? **free
                                : *cardsPool.emplace_back(Instantiate(*unitCard, &cardsContainer->GetObject()));
    card.GetObject().SetActive(true);
    card.SetUp(unit);
    return card;
}

void SelectBarrackUnits::Fill(BarrackSlot& slot, const UnitState& unit) {
    slot.RemoveCard();
    slot.PlaceCard(CreateCard(unit), GetSpawnTime(unit));
}

void SelectBarrackUnits::OnSlotClick(BarrackSlot* slot) {
    if (slot->Locked()) return ShowTooltipFotSlot(*slot, "#ability_slot_locked");
    if (slot->IsBarrackSlot()) {
        Select(slot->Selected() ? nullptr : slot);
        return SetClearButtonActive(slot->Card() != nullptr);
    }

    // From here on the click came from the collection. The unit is copied into the selected
    // barrack slot on a card of its own, and the collection keeps its card.
    BarrackSlot* target = GetSelectedSlot();
    if (!target) return;
    Fill(*target, slot->Card()->Unit());
    Select(nullptr);
    SetClearButtonActive(true);
}

void SelectBarrackUnits::ClearSelectedSlot() {
    const std::vector<BarrackSlot*> slots = BarrackSlots();
    // Counts the slots that hold a card. When just one does, nothing is removed and the tooltip
    // explains why, so clearing can't empty the barrack.
    if (std::ranges::count_if(slots, &BarrackSlot::Card) == 1) {
        return ShowTooltipFotSlot(*slots.front(), "#barrack_one_slot_warning_tooltip");
    }
    if (BarrackSlot* slot = GetSelectedSlot()) {
        slot->RemoveCard();
        SetClearButtonActive(false);
    }
    Select(nullptr);
}

void SelectBarrackUnits::Select(BarrackSlot* chosen) {
    const BarrackUnitCard* card = chosen ? chosen->Card() : nullptr;
    for (BarrackSlot* slot : BarrackSlots()) slot->SetSelected(slot == chosen);
    for (BarrackSlot* slot : unitsCollectionSet->ActiveElements<BarrackSlot>()) {
        // Marks the unit of the chosen slot in the collection too. Without a chosen slot or a card
        // in it, all marks there are taken off.
        slot->SetSelected(card && card->Unit().linkToUnit == slot->Card()->Unit().linkToUnit);
    }

    // Scrolls back only when the panel is about to open, so it must be checked before SetActive.
    // Going from one barrack slot straight to another keeps the scroll position.
    if (chosen && !collectionPanel->ActiveSelf()) scroll->SetHorizontalNormalizedPosition(0);
    collectionPanel->SetActive(chosen != nullptr);
    confirmButton->GetObject().SetActive(!chosen);
    cooldownText->SetText(BarrackSlot::FormatSpawnTime(GetTotalSpawnCooldown()));
}

void SelectBarrackUnits::SetClearButtonActive(bool active) {
    constexpr float InactiveAlpha = 0.3f;
    clearSlotButton->GetComponent<CanvasGroup>()->SetAlpha(active ? 1 : InactiveAlpha);
}

void SelectBarrackUnits::ShowTooltipFotSlot(BarrackSlot& slot, std::string_view key) {
    TooltipsController::ShowTooltip(cardsContainer.Get(), slot.GetRect(), {}, Localized(key));
}

BarrackSlot* SelectBarrackUnits::GetSelectedSlot() const {
    for (BarrackSlot* slot : BarrackSlots()) {
        if (slot->Selected()) return slot;
    }
    return nullptr;
}

float SelectBarrackUnits::GetSpawnTime(const UnitState& unit) const {
    const uint32_t income = Meta::GetSpawnIncome(initData);
    // Without income the unit would never be paid for, and the division is avoided. A cost of 300
    // with an income of 20 gives 15.
    if (income == 0) return INFINITY;
    return static_cast<float>(Services::ConfigManager().GetUnit(unit.linkToUnit)->spawnCost) /
           static_cast<float>(income);
}

float SelectBarrackUnits::GetTotalSpawnCooldown() const {
    float total = 0;
    for (const BarrackSlot* slot : BarrackSlots()) {
        // One card without income makes the total infinite as well, so FormatSpawnTime has to cope
        // with infinity.
        if (slot->Card()) total += GetSpawnTime(slot->Card()->Unit());
    }
    return total;
}

}  // namespace Vorlen::UI
