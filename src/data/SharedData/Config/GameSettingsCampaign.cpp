/*
 * Picks a fort save for a battlefield and names the campaign's configured fields. The pick
 * searches counterFortConfigs by battlefield, turns to counterFortsFallback when that gives
 * nothing, and then draws one name at random, so repeated calls can give different forts.
 */
#include "data/SharedData/Config/GameSettingsCampaign.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsCampaign);

std::string GameSettingsCampaign::GetCounterFortForBattlefield(const LinkToBattlefield& battlefield) const {
    const auto found = std::ranges::find(counterFortConfigs, battlefield, &CounterFortConfig::linkToBattlefield);
    // A battlefield that is listed without saves is treated like one that isn't listed. The end
    // check has to come first, because found can't be dereferenced at the end.
    const bool hasOwn = found != counterFortConfigs.end() && !found->fortSaves.empty();
    // Bound by reference, so neither list is copied.
    const std::vector<std::string>& candidates = hasOwn ? found->fortSaves : counterFortsFallback;
    if (candidates.empty()) {
        Log::Error("Can't find any campaign counter fort saves!");
        return {};
    }
    // The size is passed as the upper bound, which relies on Range leaving that bound out: with
    // three candidates the index must be 0, 1 or 2. The check above ensures that there is at least
    // one.
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void GameSettingsCampaign::CampaignLootBox::Describe(Fields& fields) {
    fields.Add("linkToLootBox", linkToLootBox);
    fields.Add("rollWeight", rollWeight);
}

void GameSettingsCampaign::CounterFortConfig::Describe(Fields& fields) {
    fields.Add("linkToBattlefield", linkToBattlefield);
    fields.Add("fortSaves", fortSaves);
}

void GameSettingsCampaign::Describe(Fields& fields) {
    fields.Add("campaignsSerieLength", campaignsSerieLength);
    fields.Add("campaignLootBoxes", campaignLootBoxes);
    fields.Add("winsToGetVictoryLootbox", winsToGetVictoryLootbox);
    fields.Add("levelAdaptationUpChancePercent", levelAdaptationUpChancePercent);
    fields.Add("levelAdaptationDownChancePercent", levelAdaptationDownChancePercent);
    fields.Add("levelAdaptationMax", levelAdaptationMax);
    fields.Add("buildingLevelAdaptationMax", buildingLevelAdaptationMax);
    fields.Add("unitLevelDispersion", unitLevelDispersion);
    fields.Add("adaptationLoseAmount", adaptationLoseAmount);
    fields.Add("rankDenominator", rankDenominator);
    fields.Add("buildingLevelDenominator", buildingLevelDenominator);
    fields.Add("counterFortConfigs", counterFortConfigs);
    fields.Add("counterFortsFallback", counterFortsFallback);
}

}  // namespace Vorlen::inline Data
