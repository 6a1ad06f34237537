/*
 * Hands the tutorial's settings to Fields under fixed text keys. The work is nested: the tutorial
 * adds its list of chains, a chain adds its battle preset and its steps, and a step adds its two
 * lists of conditions, with a Describe for each of these types. The keys are plain strings, so
 * renaming a member leaves its key as it was, and a new member stays unknown to Fields until a
 * line for it is added here.
 */
#include "data/SharedData/Config/TutorialConfig.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(TutorialConfig);

// These two keys start with a capital, as their members do, while the other keys in this file
// start with a small letter.
void TutorialConfig::AdditionalCondition::Describe(Fields& fields) {
    fields.Add("Type", Type);
    fields.Add("Value", Value);
}

void TutorialConfig::Step::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("stepMarkerId", stepMarkerId);
    fields.Add("additionalStartConditions", additionalStartConditions);
    fields.Add("showDelay", showDelay);
    fields.Add("additionalCompleteConditions", additionalCompleteConditions);
    fields.Add("stepType", stepType);
    fields.Add("textKey", textKey);
    fields.Add("grabRectFromMarkerTransform", grabRectFromMarkerTransform);
    fields.Add("screenRect", screenRect);
    fields.Add("showAnimation", showAnimation);
    fields.Add("pauseTime", pauseTime);
    fields.Add("showBattleHints", showBattleHints);
}

void TutorialConfig::CampaignBattlePreset::Describe(Fields& fields) {
    fields.Add("battleType", battleType);
    fields.Add("campaignLink", campaignLink);
    fields.Add("provinceId", provinceId);
    fields.Add("opponent", opponent);
}

void TutorialConfig::Chain::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("requiredPlayerLevel", requiredPlayerLevel);
    fields.Add("parentChainId", parentChainId);
    fields.Add("silentStart", silentStart);
    fields.Add("skipBattlePrepare", skipBattlePrepare);
    // The preset is held by value, so a chain that sets none still adds one with default values,
    // such as provinceId 0.
    fields.Add("campaignBattlePreset", campaignBattlePreset);
    fields.Add("steps", steps);
    fields.Add("origin", origin);
    fields.Add("quest", quest);
    fields.Add("showIntro", showIntro);
    fields.Add("useCustomBuildingPlacement", useCustomBuildingPlacement);
    fields.Add("isPVP", isPVP);
    fields.Add("useTutorialGorlass", useTutorialGorlass);
    fields.Add("allowDailyRewards", allowDailyRewards);
    fields.Add("canCompleteWithActiveSteps", canCompleteWithActiveSteps);
    fields.Add("reloadGameOnDisconnect", reloadGameOnDisconnect);
}

void TutorialConfig::FakeEnemyBuilding::Describe(Fields& fields) {
    fields.Add("building", building);
    fields.Add("amount", amount);
}

// Describe is the only non-const method that the class declares. Being a member, it reaches the
// private fields, which other code can only read through the accessors.
void TutorialConfig::Describe(Fields& fields) {
    fields.Add("tutorialQuestType", tutorialQuestType);
    fields.Add("tutorialQuestDummyTaskType", tutorialQuestDummyTaskType);
    fields.Add("introWindowText", introWindowText);
    fields.Add("purchasedBuildingPlacePosition", purchasedBuildingPlacePosition);
    fields.Add("stashedBuildingPlacePosition", stashedBuildingPlacePosition);
    fields.Add("fakeEnemies", fakeEnemies);
    fields.Add("fakeEnemyBuildings", fakeEnemyBuildings);
    fields.Add("tutorialGorlass", tutorialGorlass);
    fields.Add("fakePvPChallenge", fakePvPChallenge);
    fields.Add("isEnabled", isEnabled);
    fields.Add("chains", chains);
    fields.Add("allTutorialDrop", allTutorialDrop);
    fields.Add("finalChainId", finalChainId);
}

}  // namespace Vorlen::inline Data
