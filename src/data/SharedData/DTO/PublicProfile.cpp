/*
 * Sorts a profile's achievements into groups by the group name of their quests, which the caller's
 * resolver looks up.
 */
#include "data/SharedData/DTO/PublicProfile.h"

#include "data/SharedData/Config/Quest.h"
#include "engine/base/Log.h"

namespace Vorlen::inline Data {

std::vector<PublicProfile::AchievementGroup> PublicProfile::GetAchievementsGrouped(const QuestResolver& resolve) const {
    std::vector<AchievementGroup> groups;
    // Holds positions and not pointers, because groups may move its elements as it grows.
    std::map<std::string, size_t> indexOfGroup;
    for (const Achievement& achievement : achievements) {
        const auto quest = resolve(achievement.link);
        if (!quest) {
            Log::Error("Can't find quest config for achievement {0}", achievement.link);
            continue;
        }
        // Offers the next free index, which is kept only for a new name. For names A, B, A it
        // gives 0, 1 and then 0 again.
        const auto [entry, isNew] = indexOfGroup.try_emplace(quest->achievementGroup, groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].achievements.push_back(achievement);
    }
    return groups;
}

}  // namespace Vorlen::inline Data
