/*
 * Selects from the player's quests those that the game settings list as daily battles, reading
 * both anew at each call. The order is that of the quests, and GetRefreshTime relies on it by
 * taking the first.
 */
#include "meta/ProfileManager/ProfileDailyBattles.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::Meta {

void ProfileDailyBattles::Init(IBundlesManager& bundles, IProfileQuests& quests) {
    bundlesManager = &bundles;
    profileQuests = &quests;
}

std::vector<LinkToQuest> ProfileDailyBattles::GetDailyBattleQuests() const {
    const auto settings = bundlesManager->GetByType<GameSettings>()->quests;
    std::vector<LinkToQuest> battles;
    for (const QuestData& quest : profileQuests->GetQuests()) {
        for (const LinkToQuest& link : settings->dailyBattles) {
            if (link == quest.linkToQuest) battles.push_back(link);
        }
    }
    return battles;
}

uint64_t ProfileDailyBattles::GetRefreshTime() const {
    const std::vector<LinkToQuest> battles = GetDailyBattleQuests();
    // The first battle's completeUntil stands for all of them; 0 means that there are none.
    return battles.empty() ? 0 : profileQuests->GetQuestData(battles.front()).completeUntil;
}

}  // namespace Vorlen::Meta
