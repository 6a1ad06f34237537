/*
 * Opens the screens used outside battle and looks after two preview stages. A stage is cloned from
 * its template when first shown, reused while it stands and destroyed when hidden, so a reference
 * from a Show call lasts only until the matching Hide. Quest tasks find their window through lists
 * in the game settings, and a level-up is announced once the profile holds the new level.
 */
#include "ui/UI/MetaUI.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/ITeamPreviewStage.h"
#include "core/Interfaces/IUnitPreviewStage.h"
#include "core/Promises/IPromise.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/DTO/Drop.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Helpers/Localized.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(MetaUI);

namespace {

// Takes the instance by reference to store a new clone in the caller's field; a second call while
// the stage stands returns the same one. HideStage doesn't clear that field, so showing again
// relies on the handle testing false after its object is destroyed.
template <class Stage>
Stage& ShowStage(const Handle<SceneObject>& stageTemplate, Handle<SceneObject>& instance) {
    if (!instance) instance = stageTemplate->Clone();
    return *Handle<Stage>(instance->GetComponent<Stage>());
}

/// At once, so that the scene is back before a stage made in the same frame hides it again.
void HideStage(const Handle<SceneObject>& instance) {
    if (instance) instance->DestroyNow();
}

}  // namespace

void MetaUI::Describe(Fields& fields) {
    CommonUI::Describe(fields);
    fields.Required("teamStageTemplate", teamStageTemplate);
    fields.Required("unitStageTemplate", unitStageTemplate);
}

void MetaUI::Die() {
    GetObject().Destroy();
}

ITeamPreviewStage& MetaUI::ShowTeamPreviewStage() {
    return ShowStage<ITeamPreviewStage>(teamStageTemplate, teamStageInstance);
}

void MetaUI::HideTeamPreviewStage() {
    HideStage(teamStageInstance);
}

IUnitPreviewStage& MetaUI::ShowUnitPreviewStage() {
    return ShowStage<IUnitPreviewStage>(unitStageTemplate, unitStageInstance);
}

void MetaUI::HideUnitPreviewStage() {
    HideStage(unitStageInstance);
}

void MetaUI::ShowTryBasePrepareWindow() {
    using namespace Meta::BattleStartDataHelper;
    TakePlayerArmyAndGoBattle(GetBattleStartData_TryBase(Services::FortManager().GrabPlacedBuildings()));
}

IPromise<bool> MetaUI::ShowCampaignRestartConfirm() {
    return ShowModalYesNo(Localized("#campaign_restart_message"));
}

void MetaUI::ShowQuestDestination(const Quest::Task& task) {
    const auto& destinations = Services::ConfigManager().GameSettings()->quests->windowDestinations;
    const auto isIn = [&task](const std::vector<std::string>& types) {
        return std::ranges::count(types, task.type) > 0;
    };
    // The first list that holds the type wins: a type in both the pvp and shop lists opens the
    // enemy selection. The unit link is tried last, and a task that matches nothing opens no
    // window.
    if (isIn(destinations.pvp)) {
        ShowEnemySelection();
    } else if (isIn(destinations.campaign)) {
        ShowCampaignWindow();
    } else if (isIn(destinations.dailyBattle)) {
        ShowSelectDailyBattle();
    } else if (isIn(destinations.shop)) {
        ShowShopWindow(0);
    } else if (isIn(destinations.fortManager)) {
        ShowFortEditor();
    } else if (task.LinkToUnit.HasValue()) {
        const auto& unit = Services::ConfigManager().GetUnit(task.LinkToUnit);
        // Reads the unit without a check, so it may run only behind the null test in the condition
        // below. Both the task type and the kind of unit have to match one rule.
        const auto fits = [&](const auto& rule) {
            return rule.taskType == task.type && rule.isGorlass == unit->isGorlass;
        };
        if (unit && std::ranges::any_of(destinations.upgradeHub, fits)) ShowUpgradeHubFor(unit->isGorlass);
    }
}

bool MetaUI::CheckLevelUp() {
    IProfileManager& profile = Services::ProfileManager();
    // Read before the request, as the mark against which the new level is measured.
    const uint32_t oldLevel = profile.PlayerLevel().Value();
    if (!profile.CanUpUserLevel()) return false;

    profile.UpUserLevel().Done(this, [this, oldLevel](const std::vector<Drop>& drops) {
        const auto level = [] { return Services::ProfileManager().PlayerLevel().Value(); };
        // The answer may come before the profile shows the new level. Going up from 4, this waits
        // until the level reads 5, and then looks up the reward box for 5 rather than 4.
        Timers::Instance().WaitForTrue(this, [=] { return level() > oldLevel; }).Done(this, [=, this] {
            const auto levels = Services::BundlesManager().GetByType<PlayerLevels>();
            ShowNewLevelWindow(drops, level(), levels->GetLevel(level()).rewardLootBox);
        });
    });
    // True means that the request was sent, not that it succeeded; the window opens later, and
    // only on success.
    return true;
}

}  // namespace Vorlen::UI
