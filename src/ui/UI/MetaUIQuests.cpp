/*
 * Opens the quest, daily battle, daily reward and trophy road screens. The daily battle screens
 * draw on one helper for their data, so the stacked and the shown version get the same lists. The
 * new level window is the one whose closing is reported back to the caller.
 */
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileDailyBattles.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Daily/DailyRewards.h"
#include "ui/Windows/Daily/SelectDailyBattle.h"
#include "ui/Windows/Daily/SelectDailyBattleDifficulty.h"
#include "ui/Windows/Quests/QuestsWindow.h"
#include "ui/Windows/TrophyRoad/NewLevelWindow.h"
#include "ui/Windows/TrophyRoad/TrophyRoadWindow.h"

namespace Vorlen::UI {

namespace {

// Pairs the quests that the profile holds as active with the full list from the game settings. It
// is built anew for each call, so a window opened later gets the state of that moment.
SelectDailyBattleInitData DailyBattlesOfToday() {
    return {.activeQuests = Services::ProfileManager().DailyBattles().GetDailyBattleQuests(),
            .allQuests = Services::ConfigManager().GameSettings()->quests->dailyBattles};
}

}  // namespace

void MetaUI::ShowQuestsWindow() {
    // Without a daily quest in the profile the window is not opened at all, and an error is logged
    // instead.
    if (!Services::ProfileManager().Quests().GetDailyQuestData().linkToQuest.HasValue()) {
        return Log::Error("No daily quest found in profile!");
    }
    Services::UIManager().StackingShow<QuestsWindow>();
}

IMetaUI& MetaUI::StackDailyBattles() {
    // Must come first, since it clears the stack and would throw away a daily battle window added
    // before it. The result is the main menu with the daily battles above it.
    StackMainMenu();
    Services::UIManager().AddToStack<SelectDailyBattle>(DailyBattlesOfToday());
    return *this;
}

void MetaUI::ShowSelectDailyBattle() {
    Services::UIManager().StackingShow<SelectDailyBattle>(DailyBattlesOfToday());
}

void MetaUI::ShowSelectDailyBattleDifficulty(const QuestData& dailyBattle) {
    Services::UIManager().StackingShow<SelectDailyBattleDifficulty>(dailyBattle);
}

void MetaUI::ShowDailyRewards() {
    Services::UIManager().StackingShow<DailyRewards>();
}

void MetaUI::ShowTrophyRoadWindow() {
    Services::UIManager().StackingShow<TrophyRoadWindow>();
}

IPromise<> MetaUI::ShowNewLevelWindow(const std::vector<Drop>& drop, uint32_t newLevel, const LinkToLootBox& reward) {
    // Separate from the promise of showing the window, which is fulfilled while the window is
    // still open. This one resolves from the window's own close promise, and a failed show rejects
    // it.
    const auto closed = Deferred<>::GetFromPool();
    Services::UIManager()
        .StackingShow<NewLevelWindow>(NewLevelWindowInitData{drop, newLevel, reward})
        .Done(this, [this, closed](
                        NewLevelWindow* window) { window->ClosePromise().Done(this, [closed] { closed.Resolve(); }); })
        .Fail(this, [closed](const Failure& failure) { closed.Reject(failure); });
    return closed;
}

}  // namespace Vorlen::UI
