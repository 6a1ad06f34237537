/*
 * Turns a reward's separate lists into one list of entries and has the element set build a
 * `RewardInfo` for each. The order is fixed by the loops: ability cards, resources, then units.
 */
#include "ui/Windows/Rewards/RewardContent.h"

#include "ui/Windows/Rewards/RewardInfo.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(RewardContent);

void RewardContent::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("dropInfoSet", dropInfoSet);
}

void RewardContent::SetUp(const RewardConfig& rewardConfig) {
    std::vector<RewardInstance> rewards;
    const auto add = [&rewards](const auto& link, int32_t quantity) {
        // An entry whose content can't be found is dropped, quantity and all: with three resources
        // of which one is missing, two are listed.
        if (const RewardLook look = RewardLook::Of(link); look.Exists()) rewards.push_back({look, quantity});
    };
    for (const auto& entry : rewardConfig.abilityCards) add(entry.linkToCard, entry.quantity);
    for (const auto& entry : rewardConfig.resources) add(entry.linkToResource, entry.quantity);
    for (const auto& entry : rewardConfig.unitCards) add(entry.linkToUnit, entry.quantity);
    dropInfoSet->InitFrom<RewardInfo>(rewards, &RewardInfo::SetUp);
}

}  // namespace Vorlen::UI
