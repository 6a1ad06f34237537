/*
 * Turns requests for a screen into calls on the UI manager, which holds the windows in a stack.
 * The Show methods put a window on top of that stack, while the Stack methods add one and return
 * the same object, so that a further call can be chained to lay another screen over it. Methods
 * that return a promise report a choice or the end of a step, and the rest report nothing to the
 * caller. The method bodies are spread over several source files, grouped by subject.
 */
#pragma once

#include "core/Interfaces/IMetaUI.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::UI {

/// Opens the screens of the fort and of the menus around it, and keeps the two preview stages.
class MetaUI final : public CommonUI, public IMetaUI {
public:
    void Describe(Fields& fields) override;

    void Die() override;
    void ShowTryBasePrepareWindow() override;
    IPromise<bool> ShowCampaignRestartConfirm() override;
    ITeamPreviewStage& ShowTeamPreviewStage() override;
    void HideTeamPreviewStage() override;
    IUnitPreviewStage& ShowUnitPreviewStage() override;
    void HideUnitPreviewStage() override;
    void ShowQuestDestination(const Quest::Task& task) override;
    bool CheckLevelUp() override;

    // MetaUIMenu.cpp
    IMetaUI& StackMainMenu() override;
    void ShowMainMenu() override;
    void ShowPlayerProfile(uint64_t id) override;
    void ShowInboxWindow() override;

    // MetaUIShop.cpp
    void ShowShopWindow(std::optional<int32_t> tabIndex) override;
    void ShowRateUsWindow() override;

    // MetaUIFort.cpp
    IPromise<> ShowFortEditor() override;
    void ShowFortShop() override;
    void ShowFortVault() override;
    void ShowUpgradeBuildingWindow(const FortBuildingData& fortBuildingData) override;
    // The promise resolves with the units picked in the window, not when the window appears.
    IPromise<std::vector<LinkToUnit>> ShowSelectBarrackUnitsWindow(
        const FortBuildingData& barrackBuildingData) override;
    void ShowDuplicatesProductionWindow() override;
    // Null when the UI manager has no fort HUD window to give, so the caller must check the
    // result.
    IFortObjectHud* CreateFortObjectHud() override;
    // False as well whenever the window with the cards is not on screen, whatever the point.
    bool IsPointInFortCardsZone(Vector2 screenPosition) override;

    // MetaUIFortFiles.cpp
    void ShowSaveFortWindow() override;
    void ShowLoadFortWindow() override;

    // MetaUIArmy.cpp
    void ShowUpgradeHub() override;
    void ShowUnitUpgrade(const std::vector<UnitState>& units, int32_t selectedUnitIndex) override;
    void ShowUnitPresentation(const LinkToUnit& unit, std::function<void()> onFinish) override;
    void TryShowPendingUnitPresentation() override;
    /// On the tab of the heroes, or of the other units.
    void ShowUpgradeHubFor(bool gorlasses);

    // MetaUIBattle.cpp
    void ShowBattleSelectWindow() override;
    void ShowEnemySelection() override;
    void ShowBattlePrepareWindow(const BattleStartData& battleStartData) override;
    // For a Gorlass the camera goes to the one Gorlass slot and `unitSlotIndex` does not steer it.
    // For other units a missing index counts as a slot that does not exist, and the promise is
    // rejected.
    IPromise<UnitState> ShowUnitSelectionWindow(const std::vector<UnitState>& units, int32_t selectedUnitIndex,
                                                bool isGorlass, std::optional<int32_t> unitSlotIndex) override;
    IPromise<LinkToCard> ShowAbilitySelectionWindow(
        const std::vector<std::pair<LinkToCard, uint32_t>>& abilities) override;

    // MetaUIArena.cpp
    void ShowArena() override;
    void ShowSeasonResult() override;
    IMetaUI& StackSeasonResult() override;

    // MetaUICampaign.cpp
    void ShowCampaignWindow() override;
    void ShowCampaignResults(CampaignResultType resultsType) override;

    // MetaUIQuests.cpp
    void ShowQuestsWindow() override;
    IMetaUI& StackDailyBattles() override;
    void ShowSelectDailyBattle() override;
    void ShowSelectDailyBattleDifficulty(const QuestData& dailyBattle) override;
    void ShowDailyRewards() override;
    void ShowTrophyRoadWindow() override;
    // Settles when the player closes the window, or is rejected if the window could not be shown.
    IPromise<> ShowNewLevelWindow(const std::vector<Drop>& drop, uint32_t newLevel,
                                  const LinkToLootBox& reward) override;

private:
    Handle<SceneObject> teamStageTemplate;
    Handle<SceneObject> unitStageTemplate;

    Handle<SceneObject> teamStageInstance;
    Handle<SceneObject> unitStageInstance;
    // Raised by each `ShowUnitPresentation` and lowered once its request to show has settled. A
    // pending presentation is started only while this is zero.
    int presentationsOnTheirWay = 0;
};

}  // namespace Vorlen::UI
