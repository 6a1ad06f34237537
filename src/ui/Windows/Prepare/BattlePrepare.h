#pragma once

#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/DTO/PlayerArmy.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Controls/HeaderRight.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Prepare/BattlePrepareSlots.h"

namespace Vorlen::inline Core {
class ITeamPreviewStage;
}

namespace Vorlen::UI {

struct BattlePrepareInitData {
    BattleStartData battleStartData;
};

/// Lets the player choose the hero, the units and the ability cards of a battle, and starts it.
class BattlePrepare final : public BaseWindowWith<BattlePrepareInitData> {
public:
    /// The card in each ability slot. The device keeps one of these for the ladder and one for all other battles.
    struct AbilitySelection {
        static constexpr std::string_view TypeName = "Vorlen.Windows.BattlePrepare+AbilitySelection";

        std::vector<LinkToCard> cardSlots;

        void Describe(Fields& fields) { fields.Add("cardSlots", cardSlots); }
        /// Takes the army's number of slots, and empties those whose card the player has run out of.
        void FitTo(const PlayerArmy& army);
        /// The cards of which copies are left over, and how many.
        std::vector<std::pair<LinkToCard, uint32_t>> GetUnselectedAbilities(const PlayerArmy& army) const;
    };

    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnInit() override;
    void OnSetInitDataWhileVisible() override;
    void OnShowing() override;
    void OnHiding() override;
    void OnLateUpdate() override;
    void HandleEscapeButton() override { Back(); }

    std::string_view AbilityGroupId() const;
    /// Follows the deck as far as the player's army allows, and fills the gaps.
    void ChooseArmy(const BattleDeck& wanted);
    BattleDeck ChosenDeck() const;
    void OnUnitUnlocked(const LinkToUnit& unit);

    void ShowContent();
    void ShowUnits(const PlayerArmy& army);
    void ShowAbilities(const PlayerArmy& army);

    void SwapGorlass();
    void OnUnitSlotButtonClicked(int slotIndex);
    void OnSkillSlotButtonClicked(int slotIndex);

    void Back();
    void TryLaunchBattle();
    void LaunchBattle(const std::vector<LinkToUnit>& finalSelection);

    Handle<HeaderLeft> headerLeft;
    Handle<HeaderRight> headerRight;
    Handle<Button> startBattleButton;
    Handle<ElementSet> selectedAbilitySet;
    Handle<ElementSet> unitSlotsSet;
    Handle<BattlePrepareUnitSlot> gorlassSlot;

    Handle<ITeamPreviewStage> teamStage;
    /// Empty once the player has gone back.
    std::vector<UnitState> selectedUnits;
    UnitState selectedGorlass;
    AbilitySelection abilitySelection;
    bool pendingReload = false;
};

}  // namespace Vorlen::UI
