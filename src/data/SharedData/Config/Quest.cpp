/*
 * Chooses a quest's picture, builds the key and arguments of its description, and hands the quest
 * with its tasks, conditions and icons to Fields. The picture depends on the quest's state and on
 * a loot box that the caller may leave null.
 */
#include "data/SharedData/Config/Quest.h"

#include <algorithm>

#include "data/SharedData/Config/LootBox.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Quest);

std::shared_ptr<const Sprite> Quest::GetIcon(State state, const LootBox* lootBox) const {
    if (lootBox && state != State::Inactive) {
        // Active and Completed show the closed box, Finished the open one. The picture is returned
        // even if it is null, without trying the quest's own icons.
        return state == State::Finished ? lootBox->lootBoxOpenedImage : lootBox->lootBoxClosedImage;
    }
    const auto found = std::ranges::find(icons, state, &StateIcon::state);
    if (found != icons.end()) return found->icon;
    // A state without its own entry borrows the first icon in the list, so the order of icons
    // matters; an empty list gives null.
    return icons.empty() ? nullptr : icons.front().icon;
}

Quest::Description Quest::GetKeyDesc(const LinkToQuest& link) const {
    Description description{"#" + link.LinkedObjectId() + "_quest_desc"};
    // Only the first task fills the placeholders: a target of 5 and a count of 2 give the
    // arguments 5 and 2. Without tasks both stay 0.
    if (!tasks.empty()) description.args = {tasks.front().targetValue, tasks.front().entityCount};
    return description;
}

void Quest::Task::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("targetValue", targetValue);
    fields.Add("entityCount", entityCount);
    // Here LinkToUnit is the member, which hides the type of the same name inside Task.
    fields.Add("LinkToUnit", LinkToUnit);
    fields.Add("linkToResource", linkToResource);
    fields.Add("LinkToCampaign", LinkToCampaign);
    fields.Add("quest", quest);
    fields.Add("challenge", challenge);
    fields.Add("descriptionKey", descriptionKey);
    fields.Add("icon", icon);
    fields.Add("hideGoButton", hideGoButton);
    fields.Add("applyLevelOffsetToTargetValue", applyLevelOffsetToTargetValue);
}

void Quest::StartCondition::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("quest", quest);
    fields.Add("unit", unit);
    fields.Add("resource", resource);
    fields.Add("value", value);
}

void Quest::StateIcon::Describe(Fields& fields) {
    fields.Add("state", state);
    fields.Add("icon", icon);
}

void Quest::Describe(Fields& fields) {
    fields.Add("achievementGroup", achievementGroup);
    fields.Add("type", type);
    fields.Add("repeatType", repeatType);
    fields.Add("lifeTime", lifeTime);
    fields.Add("daysOfWeek", daysOfWeek);
    fields.Add("startTime", startTime);
    fields.Add("reward", reward);
    fields.Add("rewardsForTasks", rewardsForTasks);
    fields.Add("tasks", tasks);
    fields.Add("conditions", conditions);
    fields.Add("icons", icons);
}

}  // namespace Vorlen::inline Data
