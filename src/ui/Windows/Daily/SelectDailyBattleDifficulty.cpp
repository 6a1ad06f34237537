/*
 * Shows one daily battle and lets the player pick a difficulty, then fight it or claim its reward.
 * SetUp loads the quest and builds a button for each task, then calls OnDifficultySelected, which
 * a click on such a button also reaches and which fills in the enemy, the drops and the action
 * buttons. Quest updates and paid claims lead back to SetUp. The chosen index is kept in the
 * World, where OnFightClick reads it.
 */
#include "ui/Windows/Daily/SelectDailyBattleDifficulty.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/scene/World.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Helpers/ScrollViewUtil.h"
#include "ui/Windows/Daily/DailyBattleDifficultyButton.h"
#include "ui/Windows/Elements/BuildingCounter.h"
#include "ui/Windows/Quests/PossibleDrops.h"

namespace Vorlen::UI {

namespace {

/// Outlives the window, which every battle destroys.
int& SelectedDifficulty() {
    // The type is local to this function, so no other code can name it to reach the value. One
    // number serves all daily battles, which may differ in their count of tasks.
    struct Memory {
        int selectedDifficulty = 0;
    };
    return World::Current().System<Memory>().selectedDifficulty;
}

// Keeps each unit once, in order of first appearance, and skips empty links: buildings with A,
// none, B and then B, C give A, B, C.
std::vector<LinkToUnit> GetUnitsFromFort(const std::vector<FortBuildingData>& fort) {
    std::vector<LinkToUnit> units;
    for (const FortBuildingData& building : fort) {
        for (const LinkToUnit& unit : building.units) {
            if (unit.HasValue() && std::ranges::count(units, unit) == 0) units.push_back(unit);
        }
    }
    return units;
}

}  // namespace

VORLEN_WINDOW(SelectDailyBattleDifficulty, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void SelectDailyBattleDifficulty::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("scrollRect", scrollRect);
    fields.Required("battleButtonSet", battleButtonSet);
    fields.Required("headerLeft", headerLeft);
    fields.Required("unitSquadInfo", unitSquadInfo);
    fields.Required("buildingsInfoSet", buildingsInfoSet);
    fields.Required("dropInfoSet", dropInfoSet);
    fields.Required("claimRewardButton", claimRewardButton);
    fields.Required("fightButton", fightButton);
    fields.Required("rewardsGroup", rewardsGroup);
    fields.Required("finishedTitle", finishedTitle);
    fields.Required("possibleRewardsTitle", possibleRewardsTitle);
    fields.Add("unavailableRewardAlpha", unavailableRewardAlpha);
    fields.Add("clickSeriesGap", clickSeriesGap);
}

void SelectDailyBattleDifficulty::OnLoad() {
    headerLeft->Init("#select_daily_battle_difficulty", [this] { StackingHide(); });
    fightButton->OnClick.Add(this, &SelectDailyBattleDifficulty::OnFightClick);
    claimRewardButton->OnClick.Add(this, &SelectDailyBattleDifficulty::OnClaimButtonClick);
}

void SelectDailyBattleDifficulty::OnShowing() {
    whileShown +=
        Services::ProfileManager().Quests().OnQuestsUpdated.Add(this, &SelectDailyBattleDifficulty::OnQuestsUpdated);
}

void SelectDailyBattleDifficulty::OnQuestsUpdated(const std::vector<QuestData>& quests) {
    const auto updated = std::ranges::find(quests, initData.linkToQuest, &QuestData::linkToQuest);
    if (updated == quests.end()) return;
    // The whole record is copied, since IsWon and the quest state are both worked out from
    // initData.
    initData = *updated;
    SetUp();
}

void SelectDailyBattleDifficulty::SetUp() {
    // The player no longer has a battle whose day ended while it was fought.
    const LinkToQuest& link = initData.linkToQuest;
    quest = link.HasValue() ? Services::BundlesManager().GetByLink<Quest>(link) : nullptr;
    // Past this point `quest` is set and has at least one task, which OnDifficultySelected relies
    // on when it indexes `tasks`.
    if (!quest || quest->tasks.empty()) {
        StackingHide();
        return;
    }

    // The remembered index may come from a battle with more tasks: 4 becomes 2 when there are 3.
    // The cast gives std::min two arguments of one type.
    const int selected = std::min(SelectedDifficulty(), static_cast<int>(quest->tasks.size()) - 1);
    battleButtonSet->Init<DailyBattleDifficultyButton>(quest->tasks.size(), [&](auto& button, int index) {
        button.Init(initData, index, IsWon(index), index == selected);
        button.RemoveAllListeners();
        button.OnClick.Add(this, &SelectDailyBattleDifficulty::OnDifficultySelected);
    });
    OnDifficultySelected(selected);
}

// `index` must be a valid task index. It is stored first, so that a later fight uses what is on
// display.
void SelectDailyBattleDifficulty::OnDifficultySelected(int index) {
    SelectedDifficulty() = index;
    for (auto* button : battleButtonSet->ActiveElements<DailyBattleDifficultyButton>()) {
        button->SetSelected(button->TaskIndex() == index);
    }

    const auto challenge = Services::BundlesManager().GetByLink<Challenge>(quest->tasks[index].challenge);
    // When no fort is found, an empty list takes its place, and the squad and the building
    // counters are filled from that.
    const auto fort = Meta::BattleStartDataHelper::GetFortBuildings(challenge ? challenge->enemyFortSaveName : "")
                          .value_or(std::vector<FortBuildingData>());
    unitSquadInfo->SetUp(GetUnitsFromFort(fort));
    SetBuildingsInfo(fort);
    const auto& rewards = quest->rewardsForTasks;
    // There can be fewer rewards than tasks; a task past their end gets an empty link.
    ShowPossibleDrops(*dropInfoSet, index < std::ssize(rewards) ? rewards[index] : LinkToLootBox());

    const Quest::State state = Services::ProfileManager().Quests().GetQuestState(initData);
    // Claiming needs both a completed quest and a win at this very difficulty, so choosing another
    // one can bring back the fight button. In a finished quest the fight button stays and the
    // rewards are dimmed.
    const bool canClaim = state == Quest::State::Completed && IsWon(index);
    const bool finished = state == Quest::State::Finished;
    claimRewardButton->GetObject().SetActive(canClaim);
    fightButton->GetObject().SetActive(!canClaim);
    rewardsGroup->SetAlpha(finished ? unavailableRewardAlpha : 1);
    finishedTitle->SetActive(finished);
    possibleRewardsTitle->SetActive(!finished);
}

// Called from OnShown and not from SetUp, so a later refresh leaves the scroll position to the
// player.
void SelectDailyBattleDifficulty::FocusOnSelected() {
    for (const auto* button : battleButtonSet->ActiveElements<DailyBattleDifficultyButton>()) {
        if (button->Selected()) ScrollViewUtil::ScrollToElement(*scrollRect, button->GetRect());
    }
}

void SelectDailyBattleDifficulty::SetBuildingsInfo(const std::vector<FortBuildingData>& fort) {
    IConfigManager& config = Services::ConfigManager();
    const auto countOf = [&](const GameSettingsUI::UnitTypeIcon& type) {
        return static_cast<int>(std::ranges::count_if(fort, [&](const FortBuildingData& building) {
            // A building whose unit is not found counts towards no type.
            const auto& unit = config.GetUnit(building.linkToUnit);
            return unit && unit->unitType == type.unitType;
        }));
    };
    // This has to be a copy, as the types missing from this fort are erased from it and the shared
    // settings must keep them.
    auto types = config.GameSettings()->ui->enemyFortInfoToShow;
    std::erase_if(types, [&](const auto& type) { return countOf(type) == 0; });
    buildingsInfoSet->InitFrom<BuildingCounter>(
        types, [&](BuildingCounter& counter, const auto& type) { counter.Init(type, countOf(type)); });
}

bool SelectDailyBattleDifficulty::IsWon(int difficulty) const {
    // The progress list may be shorter than the task list, and what lies past its end is not won:
    // with {1, 0}, difficulty 0 is won, 1 and 2 are not.
    return difficulty < std::ssize(initData.taskProgressList) && initData.taskProgressList[difficulty] != 0;
}

/// The fight button takes the claim button's place once a claim is paid, and the rest of a quick series of clicks that
/// claimed it is no wish to fight.
void SelectDailyBattleDifficulty::OnFightClick() {
    using namespace Meta::BattleStartDataHelper;
    // Each dropped click moves the mark on. With a gap of 0.5 and a claim at 10.0, clicks at 10.3
    // and 10.7 are dropped and one at 11.3 fights. A gap of 0 drops nothing.
    if (claimClicked && Time::Real() - *claimClicked < clickSeriesGap) {
        claimClicked = Time::Real();
        return;
    }
    // Without start data the click does nothing.
    if (const auto data = GetBattleStartData_DailyBattle(initData.linkToQuest, SelectedDifficulty())) {
        TakePlayerArmyAndGoBattle(*data);
    }
}

void SelectDailyBattleDifficulty::OnClaimButtonClick() {
    // The mark is set at the click, before the request, so it is in place when SetUp swaps the
    // buttons.
    claimClicked = Time::Real();
    Services::ProfileManager()
        .Quests()
        .ClaimQuestReward(initData.linkToQuest)
        .Done(this, &SelectDailyBattleDifficulty::SetUp);
}

}  // namespace Vorlen::UI
