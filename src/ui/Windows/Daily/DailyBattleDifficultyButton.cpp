/*
 * Shows one task of a daily quest as a numbered difficulty. `Init` takes the progress from the
 * profile and the task's challenge from the config, and `ShowStrength` turns the enemy's levels
 * into a row of coloured icons. `SetSelected` can be called again later by itself, as it touches
 * nothing but the frame and the colour of the number.
 */
#include "ui/Windows/Daily/DailyBattleDifficultyButton.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/ProfileState.h"
#include "engine/render/Sprite.h"
#include "meta/BattleStartDataHelper.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DailyBattleDifficultyButton);

void DailyBattleDifficultyButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("selectedFrame", selectedFrame);
    fields.Required("completedFrame", completedFrame);
    fields.Add("selectedDifficultyTextColor", selectedDifficultyTextColor);
    fields.Add("normalDifficultyTextColor", normalDifficultyTextColor);
    fields.Required("difficultyIcons", difficultyIcons);
    fields.Required("difficultyNumberText", difficultyNumberText);
    fields.Required("backgroundImage", backgroundImage);
    fields.Add("backgroundsSequence", backgroundsSequence);
}

// `newTaskIndex` counts from 0 and must not be negative, as it is used directly as an index.
void DailyBattleDifficultyButton::Init(const QuestData& questData, int newTaskIndex, bool completed, bool isSelected) {
    taskIndex = newTaskIndex;
    SetSelected(isSelected);
    // A task beyond the end of the list keeps the background it has.
    if (taskIndex < std::ssize(backgroundsSequence)) backgroundImage->SetSprite(backgroundsSequence[taskIndex]);
    // Players count from one, so task 0 is shown as "1".
    difficultyNumberText->SetText(std::to_string(taskIndex + 1));
    const Quest::State state = Services::ProfileManager().Quests().GetQuestState(questData);
    completedFrame->SetActive(state == Quest::State::Active || (state == Quest::State::Completed && completed));

    IBundlesManager& bundles = Services::BundlesManager();
    const auto quest = bundles.GetByLink<Quest>(questData.linkToQuest);
    // The link must lead to a quest that has this task; `at` throws for an index past the last
    // one. A task without a challenge leaves the icons unchanged.
    if (const auto challenge = bundles.GetByLink<Challenge>(quest->tasks.at(taskIndex).challenge))
        ShowStrength(*challenge);
}

void DailyBattleDifficultyButton::SetSelected(bool isSelected) {
    selectedFrame->SetActive(isSelected);
    difficultyNumberText->SetColor(isSelected ? selectedDifficultyTextColor : normalDifficultyTextColor);
}

void DailyBattleDifficultyButton::ShowStrength(const Challenge& challenge) {
    const auto army = Services::BundlesManager().GetByLink<ProfileState>(challenge.enemyProfile);
    const auto fort = Meta::BattleStartDataHelper::GetFortBuildings(challenge.enemyFortSaveName);
    // The first unit stands for the whole army, and below the first building for the whole fort. A
    // missing or empty one counts as level 0, which still goes through the settings like any other
    // level.
    const uint32_t unitsLevel = army && !army->units.empty() ? army->units.front().level : 0;
    const uint32_t buildingsLevel = fort && !fort->empty() ? fort->front().level : 0;

    const GameSettingsQuests& settings = *Services::ConfigManager().GameSettings()->quests;
    for (int index = 0; index < std::ssize(difficultyIcons); ++index) {
        // The units' level sets how many icons show and the buildings' level sets their colour. An
        // amount of 3 with five icons shows indices 0 to 2 and hides the other two; an amount
        // above the number of icons shows them all.
        difficultyIcons[index]->GetObject().SetActive(index < settings.GetDailyBattleDifficulyIconsAmount(unitsLevel));
        difficultyIcons[index]->SetColor(settings.GetDailyBattleDifficulyColor(buildingsLevel));
    }
}

}  // namespace Vorlen::UI
