/*
 * Fills one panel with a player's arena figures for one race. PlayerProfile builds the panels
 * through an element set, with Init run for each race of a profile. Init sets every widget on each
 * call and keeps nothing of the race, so a panel can be filled again with another race and show no
 * leftovers; a new widget has to follow the same rule.
 */
#include "ui/Windows/Account/RacePanel.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(RacePanel);

void RacePanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("power", power);
    fields.Required("pvpLeagueCurrent", pvpLeagueCurrent);
    fields.Required("pvpLeagueBest", pvpLeagueBest);
    fields.Required("pvpRatingCurrent", pvpRatingCurrent);
    fields.Required("pvpRatingBest", pvpRatingBest);
    fields.Required("pvpLadderPosition", pvpLadderPosition);
    fields.Required("pvpAttackVictoriesCount", pvpAttackVictoriesCount);
    fields.Required("pvpDefenseVictoriesCount", pvpDefenseVictoriesCount);
    fields.Required("pvpUnitsKilledCount", pvpUnitsKilledCount);
    fields.Required("pvpBuildingsDestroyedCount", pvpBuildingsDestroyedCount);
    fields.Required("attackDefenseRatioSlider", attackDefenseRatioSlider);
}

void RacePanel::Init(const PublicProfile::Race& race) {
    const GameSettingsPVP& pvp = *Services::ConfigManager().GameSettings()->pvp;
    power->SetText(std::to_string(race.power));
    pvpLeagueCurrent->SetSprite(pvp.GetLeague(static_cast<int32_t>(race.pvpLeagueCurrent)).icon);
    pvpLeagueBest->SetSprite(pvp.GetLeague(static_cast<int32_t>(race.pvpLeagueBest)).icon);
    pvpRatingCurrent->SetUp(race.pvpRatingCurrent);
    pvpRatingBest->SetText(std::to_string(race.pvpRatingBest));
    pvpLadderPosition->SetText(std::to_string(race.pvpLadderPosition));
    pvpAttackVictoriesCount->SetText(std::to_string(race.pvpAttackVictoriesCount));
    pvpDefenseVictoriesCount->SetText(std::to_string(race.pvpDefenseVictoriesCount));
    pvpUnitsKilledCount->SetText(std::to_string(race.pvpUnitsKilledCount));
    pvpBuildingsDestroyedCount->SetText(std::to_string(race.pvpBuildingsDestroyedCount));
    // The logarithm makes the slider symmetric: a ratio of 2 gives about 0.69 and a ratio of 0.5
    // about -0.69, while the bare ratios would lie at unequal distances from 1. The ratio has to
    // be above 0 for the result to be finite.
    attackDefenseRatioSlider->SetValue(std::log(race.pvpRatingCurrent.GetAttackToDefenseRatio()));
}

}  // namespace Vorlen::UI
