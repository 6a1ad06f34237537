/*
 * Builds the player's army for a battle, shows it on the team preview stage and starts the fight.
 * A stored deck and a stored set of ability cards are fitted to what the profile offers now, which
 * fills selectedUnits, selectedGorlass and abilitySelection; ChosenDeck turns these back into a
 * deck for saving and launching. ShowContent fetches the stage before it draws, because ShowUnits
 * writes to it. The selected units are copies of profile state, so an unlock or a level upgrade
 * either replaces one in place or sets pendingReload, which the next OnShowing acts on.
 */
#include "ui/Windows/Prepare/BattlePrepare.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Interfaces/IScenario.h"
#include "core/Interfaces/ITeamPreviewStage.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/BattleStartDataHelper.h"

namespace Vorlen::UI {

VORLEN_WINDOW(BattlePrepare, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

namespace {

// Caps what FillUnitSlots hands out. ShowUnits draws as many slots as the game settings ask for,
// so a drawn slot beyond the filled ones appears empty and gets no click handler.
constexpr size_t MostUnitsInBattle = 4;

// Asks the profile anew instead of reading a UnitState copy, whose availability may be out of date
// by the time the battle starts.
bool CanFight(const LinkToUnit& unit) {
    return Services::ProfileManager().Units().GetUnitAvailability(unit) == UnitAvailability::Available;
}

/// 0 for a unit that is not in the list.
int32_t PlaceAmong(const std::vector<UnitState>& units, const LinkToUnit& unit) {
    // Since a missing unit also gives 0, a caller that indexes with the result has to rule out an
    // empty list first, as ChooseArmy does.
    const auto found = std::ranges::find(units, unit, &UnitState::linkToUnit);
    return found == units.end() ? 0 : static_cast<int32_t>(found - units.begin());
}

// Wanted units keep their position, and gaps are then filled in pool order. With A, B, C, D, E
// owned, C unavailable and {C, A} wanted, slot 0 misses C and slot 1 takes A; the second pass puts
// B in slot 0, D in slot 2 and E in slot 3.
std::vector<UnitState> FillUnitSlots(std::vector<UnitState> pool, const std::vector<LinkToUnit>& wanted) {
    // Counted before the unavailable units are dropped, so a player with four units of which one
    // is unavailable still gets four slots, the last of them left empty.
    std::vector<UnitState> slots(std::min(MostUnitsInBattle, pool.size()));
    std::erase_if(pool, [](const UnitState& unit) { return unit.Availability() != UnitAvailability::Available; });
    // Moving a unit out of the pool keeps it from filling two slots. The erase invalidates
    // iterators into the pool, so each call needs a freshly found one.
    const auto take = [&pool](auto found, UnitState& slot) {
        if (found == pool.end()) return;
        slot = *found;
        pool.erase(found);
    };
    for (size_t index = 0; index < std::min(slots.size(), wanted.size()); ++index) {
        take(std::ranges::find(pool, wanted[index], &UnitState::linkToUnit), slots[index]);
    }
    // Runs after the wanted units are all placed; otherwise a filler could take a unit that a
    // later slot asks for.
    for (UnitState& slot : slots) {
        if (!slot.HasValue()) take(pool.begin(), slot);
    }
    return slots;
}

}  // namespace

void BattlePrepare::AbilitySelection::FitTo(const PlayerArmy& army) {
    // New slots start empty, and surplus ones are cut from the end together with their cards.
    cardSlots.resize(army.availableSkillSlots);
    for (auto slot = cardSlots.begin(); slot != cardSlots.end(); ++slot) {
        const auto owned = std::ranges::find(army.availableAbilities, *slot, &AbilityCardState::linkToCard);
        const uint32_t copies = owned == army.availableAbilities.end() ? 0 : owned->count;
        // Counts the same card in the slots before this one, so the earliest placements survive.
        // With two copies owned and X in three slots, the third sees 2 >= 2 and is emptied. A card
        // no longer owned has 0 copies and goes at its first slot.
        if (std::count(cardSlots.begin(), slot, *slot) >= copies) *slot = {};
    }
}

std::vector<std::pair<LinkToCard, uint32_t>> BattlePrepare::AbilitySelection::GetUnselectedAbilities(
    const PlayerArmy& army) const {
    std::vector<std::pair<LinkToCard, uint32_t>> unselected;
    for (const AbilityCardState& owned : army.availableAbilities) {
        const auto placed = static_cast<uint32_t>(std::ranges::count(cardSlots, owned.linkToCard));
        // The comparison also guards the unsigned subtraction from wrapping. Three copies owned
        // and one placed leave two; a card with no copies left is omitted, so an empty result
        // means that all are in use.
        if (placed < owned.count) unselected.emplace_back(owned.linkToCard, owned.count - placed);
    }
    return unselected;
}

void BattlePrepare::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("headerLeft", headerLeft);
    fields.Required("headerRight", headerRight);
    fields.Required("startBattleButton", startBattleButton);
    fields.Required("selectedAbilitySet", selectedAbilitySet);
    fields.Required("unitSlotsSet", unitSlotsSet);
    fields.Required("gorlassSlot", gorlassSlot);
}

void BattlePrepare::OnLoad() {
    headerLeft->Init("#window_battleprepare_title", [this] { Back(); });
    headerRight->InitWithoutButtons();
    startBattleButton->OnClick.Add(this, &BattlePrepare::TryLaunchBattle);
    gorlassSlot->OnButtonPressed.Add(this, &BattlePrepare::SwapGorlass);

    IProfileUnits& units = Services::ProfileManager().Units();
    units.OnUnitUnlocked.Add(this, &BattlePrepare::OnUnitUnlocked);
    // The selected units hold the old level until they are read again, which waits for the next
    // OnShowing.
    units.OnUnitLevelUpgraded.Add(this, [this] { pendingReload = true; });
}

void BattlePrepare::OnInit() {
    ILocalCacheManager& cache = Services::LocalCacheManager();
    const auto stored = cache.Load<BattleDeck>();
    // Without a saved selection for this group of battles, the cards of the last stored deck are
    // the starting point.
    abilitySelection = cache.FileExistsInTypedFolder<AbilitySelection>(AbilityGroupId())
                           ? cache.LoadFromTypedFolder<AbilitySelection>(AbilityGroupId())
                           : AbilitySelection{stored.skills};
    // Comes after abilitySelection is loaded, because ChooseArmy trims that selection to the
    // current army.
    ChooseArmy(stored);
}

void BattlePrepare::OnSetInitDataWhileVisible() {
    // New init data can carry another battle type and with it another ability group, so the
    // selections are loaded again, not just redrawn.
    OnInit();
    ShowContent();
}

void BattlePrepare::OnShowing() {
    // Passing the current choice as the wanted deck refreshes the unit states while keeping the
    // player's picks where they are still possible.
    if (pendingReload) ChooseArmy(ChosenDeck());
    ShowContent();
}

void BattlePrepare::OnHiding() {
    Services::LocalCacheManager().SaveInTypedFolder(abilitySelection, AbilityGroupId(), true);
}

std::string_view BattlePrepare::AbilityGroupId() const {
    const BattleType type = initData.battleStartData.battleType;
    // The result is the key under which selections are saved and loaded, so changing either string
    // would cut players off from their stored cards.
    return type == BattleType::PvP || type == BattleType::TutorialPVP ? "PvP" : "PvE";
}

// Reads the units and the hero from the wanted deck but not its skills; the cards come from
// abilitySelection, which has to be set beforehand.
void BattlePrepare::ChooseArmy(const BattleDeck& wanted) {
    pendingReload = false;
    const PlayerArmy army = Services::ProfileManager().GetPlayerArmy();
    abilitySelection.FitTo(army);
    selectedUnits = FillUnitSlots(army.availableUnits, wanted.units);
    const std::vector<UnitState>& gorlasses = army.availableGorlasses;
    const bool hasGorlass = army.availableGorlassSlot && !gorlasses.empty();
    // The emptiness check above makes index 0 valid, so a wanted hero that is not owned falls back
    // to the first in the list. Availability is not considered here; TryLaunchBattle tests it.
    selectedGorlass = hasGorlass ? gorlasses[PlaceAmong(gorlasses, wanted.gorlass)] : UnitState{};
}

BattleDeck BattlePrepare::ChosenDeck() const {
    BattleDeck deck{.gorlass = selectedGorlass.linkToUnit, .skills = abilitySelection.cardSlots};
    // Empty slots are kept as empty links, so a position in the deck equals the slot index when
    // FillUnitSlots reads it back.
    for (const UnitState& unit : selectedUnits) deck.units.push_back(unit.linkToUnit);
    return deck;
}

void BattlePrepare::OnUnitUnlocked(const LinkToUnit& unit) {
    const IProfileUnits& units = Services::ProfileManager().Units();
    // If the unlocked unit is the next tier of a chosen one, it takes over that place and the slot
    // is redrawn at once. The null check covers a unit whose slot element does not exist.
    const auto promote = [&](UnitState& chosen, BattlePrepareUnitSlot* slot) {
        if (!chosen.HasValue() || units.GetNextTierUnit(chosen.linkToUnit) != unit) return false;
        chosen = units.GetUnitStateForLink(unit);
        if (slot) slot->Init(chosen);
        return true;
    };
    for (int index = 0; index < std::ssize(selectedUnits); ++index) {
        if (promote(selectedUnits[index], unitSlotsSet->GetElement<BattlePrepareUnitSlot>(index))) return;
    }
    // An unlocked unit that succeeds none of the chosen ones may still fill a gap, so the army is
    // chosen again at the next showing.
    if (!promote(selectedGorlass, gorlassSlot.Get())) pendingReload = true;
}

void BattlePrepare::ShowContent() {
    teamStage = &Services::MetaUI().ShowTeamPreviewStage();
    const PlayerArmy army = Services::ProfileManager().GetPlayerArmy();
    ShowUnits(army);
    ShowAbilities(army);
}

void BattlePrepare::ShowUnits(const PlayerArmy& army) {
    const uint32_t slotCount = Services::ConfigManager().GameSettings()->player->availableUnitSlots;
    unitSlotsSet->Init<BattlePrepareUnitSlot>(slotCount, [this](BattlePrepareUnitSlot& slot, int index) {
        const UnitState unit = index < std::ssize(selectedUnits) ? selectedUnits[index] : UnitState{};
        slot.Init(unit);
        // Has to follow slot.Init, which gives the object a name of its own.
        slot.GetObject().SetName(unit.HasValue() ? "unit_slot_" + unit.linkToUnit.LinkedObjectId()
                                                 : Format("empty_unit_slot_{0}", index));
        // The set is initialised again on each ShowContent, so the old handler is removed first;
        // otherwise one press could open the selection several times.
        slot.OnButtonPressed.RemoveAll(this);
        if (unit.HasValue()) slot.OnButtonPressed.Add(this, [this, index] { OnUnitSlotButtonClicked(index); });
        teamStage->SetSlotState(index, !unit.HasValue(), unit);
    });

    gorlassSlot->GetObject().SetActive(army.availableGorlassSlot);
    gorlassSlot->Init(selectedGorlass);
    teamStage->SetGorlass(selectedGorlass);
}

void BattlePrepare::ShowAbilities(const PlayerArmy& army) {
    // Worked out once for the whole set, since it depends on the cards in all slots together.
    const bool allAbilitiesInUse = abilitySelection.GetUnselectedAbilities(army).empty();
    const std::vector<LinkToCard>& cards = abilitySelection.cardSlots;
    selectedAbilitySet->Init<BattlePrepareAbilitySlot>(cards.size(), [&](BattlePrepareAbilitySlot& slot, int index) {
        const LinkToCard& card = cards[index];
        const bool unlocked = std::cmp_less(index, army.availableSkillSlots);
        slot.Init(card, unlocked, allAbilitiesInUse, selectedGorlass);
        slot.GetObject().SetName(card.HasValue() ? "ability_slot_" + card.LinkedObjectId()
                                                 : Format("empty_ability_slot_{0}", index));
        slot.OnButtonPressed.RemoveAll(this);
        // A vacant slot reacts only while there is a spare card to put in it.
        if (unlocked && (card.HasValue() || !allAbilitiesInUse)) {
            slot.OnButtonPressed.Add(this, [this, index] { OnSkillSlotButtonClicked(index); });
        }
    });
}

// The plates follow the pedestals in every frame: the window grows into place as it is shown, and the stage's camera
// changes its field of view with the screen.
void BattlePrepare::OnLateUpdate() {
    // The stage is unset until the first ShowContent.
    if (!teamStage) return;
    int32_t index = 0;
    for (BattlePrepareUnitSlot* slot : unitSlotsSet->ActiveElements<BattlePrepareUnitSlot>()) {
        // Relies on the active elements coming in the same order as the indices that ShowUnits
        // passed to SetSlotState.
        slot->UpdatePosition(teamStage->GetScreenButtonPosition(index++));
    }
    gorlassSlot->UpdatePosition(teamStage->GetScreenButtonPositionGorlass());
}

void BattlePrepare::SwapGorlass() {
    const std::vector<UnitState> gorlasses = Services::ProfileManager().GetPlayerArmy().availableGorlasses;
    if (gorlasses.empty()) return Log::Error("No available gorlasses found for selection");

    Services::MetaUI()
        .ShowUnitSelectionWindow(gorlasses, PlaceAmong(gorlasses, selectedGorlass.linkToUnit), true, {})
        .Done(this, [this](const UnitState& chosen) { selectedGorlass = chosen; });
}

void BattlePrepare::OnUnitSlotButtonClicked(int slotIndex) {
    const LinkToUnit own = selectedUnits.at(slotIndex).linkToUnit;
    std::vector<UnitState> candidates = Services::ProfileManager().GetPlayerArmy().availableUnits;
    // Hides units that stand in other slots but keeps this slot's own, so that it can be
    // preselected. With A and B chosen and C spare, pressing B's slot offers B and C, with B at
    // place 0.
    std::erase_if(candidates, [&](const UnitState& unit) {
        return unit.linkToUnit != own && std::ranges::count(selectedUnits, unit.linkToUnit, &UnitState::linkToUnit) > 0;
    });
    if (candidates.empty()) return Log::Info("All available units are already selected");

    Services::MetaUI()
        .ShowUnitSelectionWindow(candidates, PlaceAmong(candidates, own), false, slotIndex)
        .Done(this, [this, slotIndex](const UnitState& chosen) { selectedUnits.at(slotIndex) = chosen; });
}

void BattlePrepare::OnSkillSlotButtonClicked(int slotIndex) {
    const PlayerArmy army = Services::ProfileManager().GetPlayerArmy();
    Services::MetaUI()
        .ShowAbilitySelectionWindow(abilitySelection.GetUnselectedAbilities(army))
        .Done(this, [this, slotIndex](const LinkToCard& chosen) {
            abilitySelection.cardSlots.at(slotIndex) = chosen;
            // One choice can use up the last spare card and so change how the other vacant slots
            // look, hence the full redraw.
            ShowContent();
        });
}

void BattlePrepare::Back() {
    // Must precede the clear below, because ChosenDeck reads selectedUnits.
    Services::LocalCacheManager().Save(ChosenDeck(), true);
    selectedUnits.clear();
    Services::MetaUI().HideTeamPreviewStage();
    StackingHide();
}

void BattlePrepare::TryLaunchBattle() {
    std::vector<LinkToUnit> finalSelection = ChosenDeck().units;
    // Empty slots go first, so that allCanFight turns false only for a chosen unit that cannot
    // fight. From A, an empty slot and an unavailable C, {A} remains and the player is asked
    // before starting with it.
    std::erase_if(finalSelection, [](const LinkToUnit& unit) { return !unit.HasValue(); });
    const bool allCanFight = std::erase_if(finalSelection, std::not_fn(CanFight)) == 0;

    ICommonUI& ui = Services::CommonUI();
    if (!selectedGorlass.HasValue() || !CanFight(selectedGorlass.linkToUnit)) {
        ui.ShowMessage("#error", "#no_available_gorlass_selected_error");
    } else if (finalSelection.empty()) {
        ui.ShowMessage("#error", "#no_available_units_selected_warning");
    } else if (allCanFight) {
        LaunchBattle(finalSelection);
    } else {
        ui.ShowQuestion(Localized("#not_full_unit_selection_warning"), Localized("#change_player_name_cancel"))
            .Done(this, [this, finalSelection](bool yes) {
                if (yes) LaunchBattle(finalSelection);
            });
    }
}

void BattlePrepare::LaunchBattle(const std::vector<LinkToUnit>& finalSelection) {
    BattleDeck deck = ChosenDeck();
    // Stores and launches the filtered list, while selectedUnits itself stays as it was.
    deck.units = finalSelection;
    Services::LocalCacheManager().Save(deck, true);
    Services::Scenario()
        .GoBattle(Meta::BattleStartDataHelper::ApplyPlayerSelection(initData.battleStartData, deck))
        .Done(this, [this] {
            if (teamStage) Services::MetaUI().HideTeamPreviewStage();
        });
}

}  // namespace Vorlen::UI
