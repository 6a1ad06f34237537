/*
 * Gives out quests, follows their tasks and pays for them when they are closed. Tasks move in
 * three ways, all through Advance: Count adds deeds reported by other rules, CatchUp measures the
 * state of the profile, and Progress adds what the client reports for tasks left to it. Reaching
 * the targets pays nothing by itself; Close checks them, grants the reward and marks the quest as
 * finished. Finished quests stay in the profile, where start conditions and other quests' tasks
 * look them up.
 */
#include "devserver/rules/Quests.h"

#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/Quest.h"
#include "devserver/rules/Rewards.h"

namespace Vorlen::DevServer::Quests {

namespace {

const Quest& ConfigOf(Turn& turn, const Client::Quest& quest) {
    return turn.content.Get<Quest>(LinkToQuest(quest.config_id()));
}

Client::Quest* Held(Turn& turn, const std::string& id) {
    return Find(*turn.Profile().mutable_quests(), &Client::Quest::config_id, id);
}

bool IsSkipped(Turn& turn, const Quest& config) {
    return turn.player.skips_tutorial() && config.type == "Tutorial";
}

// A quest that the player does not hold counts as finished only when it is a skipped tutorial, so
// that the quests behind the tutorial still open.
bool IsFinished(Turn& turn, const LinkToQuest& link) {
    const Client::Quest* quest = Held(turn, link.LinkedObjectId());
    return quest ? quest->is_finished() : IsSkipped(turn, turn.content.Get<Quest>(link));
}

// A quest without weekdays is due on any day, and all its conditions must hold. A condition of a
// type other than QuestFinished is read as a minimum player level.
bool IsDue(Turn& turn, const Quest& config) {
    const bool isItsDay = config.daysOfWeek.empty() || std::ranges::count(config.daysOfWeek, WeekDayOf(turn.now)) > 0;
    return isItsDay && !IsSkipped(turn, config) &&
           std::ranges::all_of(config.conditions, [&](const Quest::StartCondition& condition) {
               return condition.type == "QuestFinished" ? IsFinished(turn, condition.quest)
                                                        : turn.Profile().level_info().level() >= condition.value;
           });
}

template <class States>
uint32_t HighestLevel(const States& states, const LinkToUnit& only) {
    // An empty `only` admits all states. The result stays 0 when none matches.
    uint32_t highest = 0;
    for (const auto& state : states) {
        if (!only.HasValue() || state.config_id() == only.LinkedObjectId()) highest = std::max(highest, state.level());
    }
    return highest;
}

/// Nothing for a task that counts deeds.
std::optional<int64_t> Measure(Turn& turn, const Quest::Task& task) {
    const Client::Profile& profile = turn.Profile();
    if (task.type == "FinishQuest") return IsFinished(turn, task.quest) ? 1 : 0;
    if (task.type == "ReachRating") return turn.Rating().max();
    if (task.type == "ReachPlayerLevel") return profile.level_info().level();
    if (task.type == "ReachUnitLevel") return HighestLevel(profile.units(), task.LinkToUnit);
    if (task.type == "ReachBuildingLevel") return HighestLevel(profile.buildings(), task.LinkToUnit);
    if (task.type == "CollectUnits") return profile.units_size();
    return std::nullopt;
}

/// Sets each task of each open quest to what `progress` makes of it, which never takes it back or past its target.
void Advance(Turn& turn, const std::function<int64_t(const Quest::Task&, uint32_t)>& progress) {
    for (Client::Quest& quest : *turn.Profile().mutable_quests()) {
        const std::vector<Quest::Task>& tasks = ConfigOf(turn, quest).tasks;
        // Progress is stored by position, so the list first gets the length of the content's
        // tasks, with 0 for added ones. Progress and EarnedReward rely on that length.
        quest.mutable_tasks()->Resize(static_cast<int>(tasks.size()), 0);
        if (quest.is_finished()) continue;
        for (int index = 0; index < quest.tasks_size(); ++index) {
            // With 4 stored and a target of 5, a progress of 7 is stored as 5, and a progress of 2
            // leaves the 4.
            const int64_t reached = std::max<int64_t>(progress(tasks[index], quest.tasks(index)), quest.tasks(index));
            quest.set_tasks(index, static_cast<uint32_t>(std::min<int64_t>(reached, tasks[index].targetValue)));
        }
    }
}

/// With a reward for each task, one task is enough and the last one done decides. Otherwise all must be done.
LinkToLootBox EarnedReward(const Quest& config, const Client::Quest& quest) {
    std::vector<size_t> done;
    for (size_t index = 0; index < config.tasks.size(); ++index) {
        if (quest.tasks(static_cast<int>(index)) >= config.tasks[index].targetValue) done.push_back(index);
    }
    // With targets 3, 5 and 10 and counts 3, 5 and 4, the first two tasks are done and the second
    // reward is given. When none is done, the check below refuses.
    if (!config.rewardsForTasks.empty() && !done.empty()) return config.rewardsForTasks.at(done.back());
    Require(done.size() == config.tasks.size(), "the quest is not completed");
    return config.reward;
}

}  // namespace

void Count(Turn& turn, const Deed& deed) {
    Advance(turn, [&](const Quest::Task& task, uint32_t count) {
        const bool counts = task.type == deed.type && (!task.LinkToUnit.HasValue() || task.LinkToUnit == deed.unit) &&
                            (!task.challenge.HasValue() || task.challenge == deed.challenge);
        // The sum is made in 64 bits, so it cannot wrap before Advance caps it at the target.
        return int64_t{count} + (counts ? deed.count : 0);
    });
}

void CatchUp(Turn& turn) {
    const std::vector<LinkToQuest> all = turn.content.All<LinkToQuest>();
    auto& quests = *turn.Profile().mutable_quests();
    const auto isOver = [&](const Client::Quest& quest) {
        // The binary search needs `all` to be sorted by object id.
        const bool hasLeftTheContent =
            !std::ranges::binary_search(all, quest.config_id(), {}, &LinkToQuest::LinkedObjectId);
        return hasLeftTheContent || (quest.complete_until() != 0 && turn.now >= quest.complete_until());
    };
    // Quests that have run out go before new ones are given. The loop below then no longer finds
    // yesterday's daily quest held and can give it afresh, while a finished quest without an end
    // stays held and is not given twice.
    quests.erase(std::remove_if(quests.begin(), quests.end(), isOver), quests.end());

    for (const LinkToQuest& link : all) {
        if (Held(turn, link.LinkedObjectId())) continue;
        const auto& config = turn.content.Get<Quest>(link);
        if (!IsDue(turn, config)) continue;
        Client::Quest& quest = *quests.Add();
        quest.set_entity_id(turn.NewEntityId());
        quest.set_config_id(link.LinkedObjectId());
        // The quest ends when the current day does: with 86400 seconds in a day, 100000 gives (1 +
        // 1) * 86400 = 172800.
        if (config.repeatType == "Daily") quest.set_complete_until((turn.now / SecondsPerDay + 1) * SecondsPerDay);
    }
    // Comes after the additions, so that a new quest starts with what the player has already
    // reached. Tasks that count deeds have no measure and keep their count.
    Advance(turn, [&](const Quest::Task& task, uint32_t count) { return Measure(turn, task).value_or(count); });
}

bool OffersChallenge(Turn& turn, const LinkToChallenge& challenge) {
    return std::ranges::any_of(turn.Profile().quests(), [&](const Client::Quest& quest) {
        return Find(ConfigOf(turn, quest).tasks, &Quest::Task::challenge, challenge) != nullptr;
    });
}

Client::GetQuestsResponse List(Turn& turn) {
    Client::GetQuestsResponse answer;
    *answer.mutable_quests() = turn.Profile().quests();
    return answer;
}

Client::ProgressQuestResponse Progress(Turn& turn, const Client::ProgressQuestRequest& request) {
    const Client::Quest* quest = Held(turn, request.quest_config_id());
    Require(quest && std::cmp_less(request.task_index(), quest->tasks_size()), "the player has no such task");
    const Quest::Task& wanted = ConfigOf(turn, *quest).tasks[request.task_index()];
    Require(wanted.type == "Dummy", "only the server counts this task");
    Advance(turn, [&](const Quest::Task& task, uint32_t count) {
        // Tasks are told apart by address. That works because `wanted` and the tasks that Advance
        // passes are both references into the same content, not copies.
        return int64_t{count} + (&task == &wanted ? request.count() : 0);
    });
    return {};
}

Client::CloseQuestResponse Close(Turn& turn, const Client::CloseQuestRequest& request) {
    Client::Quest* quest = Held(turn, request.quest_config_id());
    Require(quest, "the player has no such quest");

    Client::CloseQuestResponse answer;
    // EarnedReward throws when the targets are not met, before the quest is marked, so it stays
    // open.
    if (!quest->is_finished()) {
        Rewards::Grant(turn, EarnedReward(ConfigOf(turn, *quest), *quest), *answer.mutable_drop_items());
        quest->set_is_finished(true);
        // CatchUp sets an end for daily quests alone, so having one earns the daily bonus.
        if (quest->complete_until() != 0) {
            Rewards::AddExperience(turn, turn.content.Get<PlayerLevels>().expBonusDailyQuest);
        }
    }
    *answer.mutable_quest() = *quest;
    return answer;
}

}  // namespace Vorlen::DevServer::Quests
