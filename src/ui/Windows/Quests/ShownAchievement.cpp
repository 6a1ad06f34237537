/*
 * Picks the achievement that represents a group and gives it a value to sort the groups by. One
 * pass keeps the best candidate for each quest state, with the summed task targets as the measure
 * of difficulty, and then completed is preferred to active and active to finished. An empty group
 * is logged and yields no achievement, with the default sort value of -1.
 */
#include "ui/Windows/Quests/ShownAchievement.h"

#include <map>

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Services.h"
#include "data/SharedData/Config/Quest.h"
#include "ui/Windows/Quests/QuestTaskPanel.h"

namespace Vorlen::UI {

namespace {

// An active group adds its progress, from 0 to 1, to its base of 1. It thus stays between 1 and 2,
// below every completed group and above every finished one; a new base value has to keep these
// gaps.
constexpr float CompletedSortValue = 3;
constexpr float ActiveSortValue = 1;
constexpr float FinishedSortValue = 0;

struct AchievementProgress {
    PublicProfile::Achievement achievement;
    uint32_t progressGoal = 0;
    float currentProgressNormalized = 0;
};

// Each task weighs the same in the progress, whatever its target. With targets of 10 and 30 and
// counts of 5 and 30, the goal is 40 and the progress 0.5 / 2 + 1 / 2 = 0.75. If the quest isn't
// found, both stay 0.
AchievementProgress GetAchievementProgress(const PublicProfile::Achievement& achievement, const QuestData& data) {
    AchievementProgress progress{achievement};
    const auto quest = Services::BundlesManager().GetByLink<Quest>(achievement.link);
    if (!quest) return progress;

    for (const Quest::Task& task : quest->tasks) progress.progressGoal += task.targetValue;
    // The saved counts and the config may differ in length, and only tasks present in both can be
    // compared. If there are none, the loop doesn't run, so nothing is divided by zero.
    const size_t counted = std::min(data.taskProgressList.size(), quest->tasks.size());
    for (size_t task = 0; task < counted; ++task) {
        const ShownTaskProgress share{data.taskProgressList[task], quest->tasks[task].targetValue};
        progress.currentProgressNormalized += Clamp01(share.Ratio()) / static_cast<float>(counted);
    }
    return progress;
}

}  // namespace

ShownAchievement GetShownAchievement(const PublicProfile::AchievementGroup& group) {
    using enum Quest::State;
    if (group.achievements.empty()) {
        Log::Error("achievement group has errors - no achievements in group");
        return {};
    }

    const IProfileQuests& quests = Services::ProfileManager().Quests();
    std::map<Quest::State, AchievementProgress> chosen;
    for (const PublicProfile::Achievement& achievement : group.achievements) {
        const QuestData data = quests.GetQuestData(achievement.link);
        const Quest::State state = quests.GetQuestState(data);
        const AchievementProgress next = GetAchievementProgress(achievement, data);
        // `try_emplace` keeps an entry that is already there, so `best` is the earlier candidate,
        // or `next` itself for the first of its state. With goals of 10, 20 and 30, finished
        // achievements end at 30 and the other states at 10. On a tie the later one wins.
        AchievementProgress& best = chosen.try_emplace(state, next).first->second;
        const bool staysChosen =
            state == Finished ? best.progressGoal > next.progressGoal : best.progressGoal < next.progressGoal;
        if (!staysChosen) best = next;
    }

    if (chosen.contains(Completed)) return {chosen[Completed].achievement, CompletedSortValue};
    if (chosen.contains(Active))
        return {chosen[Active].achievement, ActiveSortValue + chosen[Active].currentProgressNormalized};
    if (chosen.contains(Finished)) return {chosen[Finished].achievement, FinishedSortValue};
    // Reached only when no achievement of the group is completed, active or finished.
    Log::Error("achievement group has errors - no achievement to show (first achievement in group: {0})",
               group.achievements.front().link.LinkedObjectId());
    return {};
}

}  // namespace Vorlen::UI
