#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Interfaces/ICommonUI.h"
#include "core/Promises/IPromise.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/PlayerProgress.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

class IFortObjectHud;
class ITeamPreviewStage;
class IUnitPreviewStage;

/// The screens of the fort and the menus around it.
class IMetaUI : public virtual ICommonUI {
public:
    virtual void Die() = 0;

    /// These lay a window down without showing it, for the next one to open over.
    virtual IMetaUI& StackMainMenu() = 0;
    virtual IMetaUI& StackDailyBattles() = 0;
    virtual IMetaUI& StackSeasonResult() = 0;

    virtual void ShowMainMenu() = 0;
    virtual void ShowPlayerProfile(uint64_t unitId) = 0;
    virtual void ShowShopWindow(std::optional<int32_t> tabIndex = {}) = 0;
    virtual void ShowInboxWindow() = 0;
    virtual void ShowRateUsWindow() = 0;

    /// Resolves when shown.
    virtual IPromise<> ShowFortEditor() = 0;
    virtual void ShowFortShop() = 0;
    virtual void ShowFortVault() = 0;
    virtual void ShowSaveFortWindow() = 0;
    virtual void ShowLoadFortWindow() = 0;
    virtual void ShowUpgradeBuildingWindow(const FortBuildingData& fortBuildingData) = 0;
    virtual IPromise<std::vector<LinkToUnit>> ShowSelectBarrackUnitsWindow(
        const FortBuildingData& barrackBuildingData) = 0;
    virtual IFortObjectHud* CreateFortObjectHud() = 0;
    virtual bool IsPointInFortCardsZone(Vector2 screenPosition) = 0;

    virtual void ShowBattleSelectWindow() = 0;
    virtual void ShowEnemySelection() = 0;
    virtual void ShowArena() = 0;
    virtual void ShowSeasonResult() = 0;
    virtual void ShowTrophyRoadWindow() = 0;
    virtual void ShowSelectDailyBattle() = 0;
    virtual void ShowSelectDailyBattleDifficulty(const QuestData& dailyBattle) = 0;
    virtual void ShowTryBasePrepareWindow() = 0;
    virtual void ShowBattlePrepareWindow(const BattleStartData& battleStartData) = 0;
    virtual IPromise<UnitState> ShowUnitSelectionWindow(const std::vector<UnitState>& units, int32_t selectedUnitIndex,
                                                        bool isGorlass, std::optional<int32_t> unitSlotIndex) = 0;
    /// Each card comes with its amount, in the order to offer them.
    virtual IPromise<LinkToCard> ShowAbilitySelectionWindow(
        const std::vector<std::pair<LinkToCard, uint32_t>>& abilities) = 0;

    virtual void ShowCampaignWindow() = 0;
    virtual IPromise<bool> ShowCampaignRestartConfirm() = 0;
    virtual void ShowCampaignResults(CampaignResultType resultsType) = 0;

    virtual void ShowUpgradeHub() = 0;
    virtual void ShowUnitUpgrade(const std::vector<UnitState>& units, int32_t selectedUnitIndex) = 0;
    virtual void ShowDuplicatesProductionWindow() = 0;
    virtual void ShowUnitPresentation(const LinkToUnit& unit, std::function<void()> onFinish) = 0;
    virtual void TryShowPendingUnitPresentation() = 0;

    virtual ITeamPreviewStage& ShowTeamPreviewStage() = 0;
    virtual void HideTeamPreviewStage() = 0;
    virtual IUnitPreviewStage& ShowUnitPreviewStage() = 0;
    virtual void HideUnitPreviewStage() = 0;

    virtual void ShowQuestsWindow() = 0;
    /// Opens the screen where the task is done.
    virtual void ShowQuestDestination(const Quest::Task& task) = 0;
    virtual void ShowDailyRewards() = 0;
    /// Resolves when it closes.
    virtual IPromise<> ShowNewLevelWindow(const std::vector<Drop>& drop, uint32_t newLevel,
                                          const LinkToLootBox& reward) = 0;
    /// True when the player can level up: the request is then sent, and the window follows.
    virtual bool CheckLevelUp() = 0;
};

}  // namespace Vorlen::inline Core
