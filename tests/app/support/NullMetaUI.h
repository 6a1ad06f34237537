/*
 * Fills the place of the fort's menus without drawing them. Calls that return nothing are ignored,
 * while those that return a promise fall into two groups: windows that merely have to end are
 * resolved at once, and windows that ask the player for a choice stay open, as there is nobody to
 * choose. A derived class overrides the calls it wants to observe.
 */
#pragma once

#include "app/NullServices/NullCommonUI.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Promises/Deferred.h"

namespace Vorlen::Testing {

/// Shows nothing of the fort and its menus.
class NullMetaUI : public App::NullCommonUI, public IMetaUI {
public:
    void Die() override { GetObject().Destroy(); }
    // Returns itself, as the other two do, so that a Show call can be chained to it.
    IMetaUI& StackMainMenu() override { return *this; }
    IMetaUI& StackDailyBattles() override { return *this; }
    IMetaUI& StackSeasonResult() override { return *this; }
    void ShowMainMenu() override {}
    void ShowPlayerProfile(uint64_t) override {}
    void ShowShopWindow(std::optional<int32_t>) override {}
    void ShowInboxWindow() override {}
    void ShowRateUsWindow() override {}
    // Already resolved, so a caller that waits for the editor to close goes on.
    IPromise<> ShowFortEditor() override { return Deferred<>::Resolved(); }
    void ShowFortShop() override {}
    void ShowFortVault() override {}
    void ShowSaveFortWindow() override {}
    void ShowLoadFortWindow() override {}
    void ShowUpgradeBuildingWindow(const FortBuildingData&) override {}
    IPromise<std::vector<LinkToUnit>> ShowSelectBarrackUnitsWindow(const FortBuildingData&) override {
        // A fresh promise that nothing here settles: code waiting for the chosen units does not go
        // on. The unit, ability and campaign restart choices below work alike.
        return Deferred<std::vector<LinkToUnit>>::GetFromPool();
    }
    // A null pointer, which a caller has to expect.
    IFortObjectHud* CreateFortObjectHud() override { return {}; }
    bool IsPointInFortCardsZone(Vector2) override { return {}; }
    void ShowBattleSelectWindow() override {}
    void ShowEnemySelection() override {}
    void ShowArena() override {}
    void ShowSeasonResult() override {}
    void ShowTrophyRoadWindow() override {}
    void ShowSelectDailyBattle() override {}
    void ShowSelectDailyBattleDifficulty(const QuestData&) override {}
    void ShowTryBasePrepareWindow() override {}
    void ShowBattlePrepareWindow(const BattleStartData&) override {}
    IPromise<UnitState> ShowUnitSelectionWindow(const std::vector<UnitState>&, int32_t, bool,
                                                std::optional<int32_t>) override {
        return Deferred<UnitState>::GetFromPool();
    }
    IPromise<LinkToCard> ShowAbilitySelectionWindow(const std::vector<std::pair<LinkToCard, uint32_t>>&) override {
        return Deferred<LinkToCard>::GetFromPool();
    }
    void ShowCampaignWindow() override {}
    IPromise<bool> ShowCampaignRestartConfirm() override { return Deferred<bool>::GetFromPool(); }
    void ShowCampaignResults(CampaignResultType) override {}
    void ShowUpgradeHub() override {}
    void ShowUnitUpgrade(const std::vector<UnitState>&, int32_t) override {}
    void ShowDuplicatesProductionWindow() override {}
    void ShowUnitPresentation(const LinkToUnit&, std::function<void()>) override {}
    void TryShowPendingUnitPresentation() override {}
    // The result is a reference, which cannot be null, so without a stage an exception is the only
    // way to answer.
    ITeamPreviewStage& ShowTeamPreviewStage() override { throw std::logic_error("There is no stage"); }
    void HideTeamPreviewStage() override {}
    IUnitPreviewStage& ShowUnitPreviewStage() override { throw std::logic_error("There is no stage"); }
    void HideUnitPreviewStage() override {}
    void ShowQuestsWindow() override {}
    void ShowQuestDestination(const Quest::Task&) override {}
    void ShowDailyRewards() override {}
    IPromise<> ShowNewLevelWindow(const std::vector<Drop>&, uint32_t, const LinkToLootBox&) override {
        // Resolved at once, so that a level-up does not hold up whatever follows the window.
        return Deferred<>::Resolved();
    }
    bool CheckLevelUp() override { return {}; }
};

}  // namespace Vorlen::Testing
