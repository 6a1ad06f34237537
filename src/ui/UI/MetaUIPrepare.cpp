/*
 * Opens the windows in which a battle is prepared. Picking a unit takes several steps: a
 * transition window covers the screen, the team stage moves its camera to the slot, the selection
 * window asks, and then the camera goes back and the cover comes off.
 */
#include "core/Interfaces/ITeamPreviewStage.h"
#include "ui/UI/AskWindow.h"
#include "ui/UI/MetaUI.h"
#include "ui/UI/Stages/TeamPreview.h"
#include "ui/Windows/Common/TransitionWindow.h"
#include "ui/Windows/Prepare/AbilitySelection.h"
#include "ui/Windows/Prepare/BattlePrepare.h"
#include "ui/Windows/Prepare/UnitSelection.h"

namespace Vorlen::UI {

void MetaUI::ShowBattlePrepareWindow(const BattleStartData& battleStartData) {
    Services::UIManager().StackingShow<BattlePrepare>(BattlePrepare::InitData{battleStartData});
}

IPromise<UnitState> MetaUI::ShowUnitSelectionWindow(const std::vector<UnitState>& units, int32_t selectedUnitIndex,
                                                    bool isGorlass, std::optional<int32_t> unitSlotIndex) {
    const auto result = Deferred<UnitState>::GetFromPool();
    const auto reject = [result](const Failure& failure) { result.Reject(failure); };
    const UnitSelection::InitData choice{units, selectedUnitIndex, unitSlotIndex, isGorlass};

    const auto choose = [=, this](TransitionWindow* shown) {
        const Handle<TransitionWindow> cover = shown;
        // The cast is needed for `ResetCamera`, which belongs to `TeamPreview` itself and not to
        // the stage interface.
        const Handle<TeamPreview> stage = dynamic_cast<TeamPreview*>(&ShowTeamPreviewStage());
        const auto uncover = [cover] {
            if (cover) cover->StackingHide();
        };
        const auto ask = [=, this] {
            // The caller's promise resolves here, as soon as the unit is chosen, and so before the
            // camera has travelled back.
            return AskWindow(&UnitSelection::Choice, choice).Done(this, [result](const UnitState& unit) {
                result.Resolve(unit);
            });
        };
        (isGorlass ? stage->FocusOnGorlassSlot(false) : stage->FocusOnUnitSlot(unitSlotIndex.value_or(-1), false))
            .Then(this, ask)
            // A slot that does not exist is refused, and the cover comes off rather than hold the player for good.
            .Fail(this, reject)
            .Always(this, [=, this] {
                // The stage may have gone while the player was choosing. Then there is no camera
                // to wait for, and the cover is lifted at once.
                if (stage)
                    stage->ResetCamera().Always(this, uncover);
                else
                    uncover();
            });
    };
    // This `Fail` covers a transition window that cannot be shown; without it the caller would
    // wait forever.
    Services::UIManager().StackingShow<TransitionWindow>().Done(this, choose).Fail(this, reject);
    return result;
}

IPromise<LinkToCard> MetaUI::ShowAbilitySelectionWindow(const std::vector<std::pair<LinkToCard, uint32_t>>& abilities) {
    return AskWindow(&AbilitySelection::Choice, AbilitySelection::InitData{abilities});
}

}  // namespace Vorlen::UI
