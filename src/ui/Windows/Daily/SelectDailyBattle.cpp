/*
 * Lists the daily battles it was opened with and shows the time left until they change. SetUp
 * builds the buttons from initData, on each showing and again after a quest update that touches
 * one of these battles. A button's fight event opens the choice of difficulty, and the timer text
 * follows the server's clock.
 */
#include "ui/Windows/Daily/SelectDailyBattle.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileDailyBattles.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "ui/Windows/Daily/DailyBattleButton.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

VORLEN_WINDOW(SelectDailyBattle, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void SelectDailyBattle::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("battleButtonSet", battleButtonSet);
    fields.Required("headerLeft", headerLeft);
    fields.Required("timerText", timerText);
}

std::string SelectDailyBattle::GetTimeLeftString(uint64_t now) {
    return TimeFormatter::FormatTimeUntil(Services::ProfileManager().DailyBattles().GetRefreshTime(), now);
}

void SelectDailyBattle::OnLoad() {
    headerLeft->Init("#select_daily_battle", [this] { StackingHide(); });
}

void SelectDailyBattle::OnShowing() {
    // The events below tell of later changes alone, so the present state has to be drawn first.
    SetUp();
    whileShown +=
        Services::ServerAPIClient().ServerTime().OnValueChanged.Add(this, &SelectDailyBattle::OnServerTimeChanged);
    whileShown += Services::ProfileManager().Quests().OnQuestsUpdated.Add(this, &SelectDailyBattle::OnQuestUpdated);
}

void SelectDailyBattle::SetUp() {
    battleButtonSet->InitFrom<DailyBattleButton>(
        initData.allQuests, [this](DailyBattleButton& button, const auto& link) {
            button.Init(link, std::ranges::count(initData.activeQuests, link) > 0);
            // SetUp can run many times, and a listener left on a button from an earlier run would
            // open the next window once more per click.
            button.RemoveAllListeners();
            button.OnFightButton.Add(
                this, [](const QuestData& quest) { Services::MetaUI().ShowSelectDailyBattleDifficulty(quest); });
        });
    OnServerTimeChanged(Services::ServerAPIClient().ServerTime().Value());
}

void SelectDailyBattle::OnQuestUpdated(const std::vector<QuestData>& quests) {
    // An update with none of these battles changes nothing here. Otherwise the active ones are
    // read anew, while allQuests stays as it was given.
    if (std::ranges::find_first_of(quests, initData.allQuests, {}, &QuestData::linkToQuest) == quests.end()) return;
    initData.activeQuests = Services::ProfileManager().DailyBattles().GetDailyBattleQuests();
    SetUp();
}

}  // namespace Vorlen::UI
