/*
 * Fills one row from a task's status: its progress, the panel for its state, its icon, its reward
 * and its buttons. The row does not act on a tap; it passes the tap on through its two events, to
 * which the list that owns the row adds handlers after `SetUp`. `ShownTaskProgress::Of` supplies
 * the numbers, and the general quests are sorted by them too.
 */
#include "ui/Windows/Quests/QuestTaskPanel.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/Resource.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

// Count and target get the same offset, so the steps still missing don't change, but the ratio
// does: with an offset of 10, 2 of 5 (0.4) becomes 12 of 15 (0.8). A task that isn't about a
// unit's level, or whose unit has no levels config, gets an offset of 0.
ShownTaskProgress ShownTaskProgress::Of(const Quest::TaskStatus& status) {
    const Quest::Task& task = status.task;
    const bool isLevel = task.applyLevelOffsetToTargetValue && task.LinkToUnit.HasValue();
    const auto levels = isLevel ? Services::ConfigManager().GetUnitLevels(task.LinkToUnit) : nullptr;
    const auto offset = static_cast<uint32_t>(levels ? levels->visualLevelOffset : 0);
    return {status.currentCount + offset, task.targetValue + offset};
}

VORLEN_COMPONENT(QuestTaskPanel);

void QuestTaskPanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("completedPanel", completedPanel);
    fields.Required("activePanel", activePanel);
    fields.Required("finishedPanel", finishedPanel);
    fields.Required("iconImage", iconImage);
    fields.Required("rewardIcon", rewardIcon);
    fields.Required("progressBar", progressBar);
    fields.Required("descriptionText", descriptionText);
    fields.Required("claimButton", claimButton);
    fields.Required("goButton", goButton);
}

void QuestTaskPanel::OnCreate() {
    claimButton->OnClick.Add(this, [this] { OnClaimClick.Raise(); });
    goButton->OnClick.Add(this, [this] { OnGoClick.Raise(); });
}

// Drops the handlers that a list has added. The links from the buttons to the events, made in
// `OnCreate`, stay, so new handlers work at once.
void QuestTaskPanel::RemoveListeners() {
    OnClaimClick.Clear();
    OnGoClick.Clear();
}

void QuestTaskPanel::SetUp(const Quest::TaskStatus& status) {
    const auto [current, target] = ShownTaskProgress::Of(status);
    progressBar->SetValue(current, target);
    // Exactly one of the three panels is shown. Without the finished flag, 5 of 5 is completed and
    // 4 of 5 is active; with it, the counts no longer matter.
    completedPanel->SetActive(!status.isFinished && current >= target);
    activePanel->SetActive(!status.isFinished && current < target);
    finishedPanel->SetActive(status.isFinished);
    iconImage->SetSprite(status.task.icon);

    // The claim button depends on there being a reward to show and not on the progress. A status
    // without a quest link therefore gets neither button nor reward icon.
    const bool hasReward = TrySetReward(status.quest);
    claimButton->GetObject().SetActive(hasReward);
    rewardIcon->GetObject().SetActive(hasReward);
    goButton->GetObject().SetActive(!status.task.hideGoButton);
    descriptionText->SetText(Localized(status.task.descriptionKey, target));
}

bool QuestTaskPanel::TrySetReward(const LinkToQuest& link) {
    IBundlesManager& bundles = Services::BundlesManager();
    const auto quest = link.HasValue() ? bundles.GetByLink<Quest>(link) : nullptr;
    const auto lootBox = quest && quest->reward.HasValue() ? bundles.GetByLink<LootBox>(quest->reward) : nullptr;
    // Both lists are tested before `front` is used on them, since calling it on an empty one is
    // undefined behaviour.
    if (!lootBox || lootBox->slots.empty() || lootBox->slots.front().resources.empty()) return false;

    const DropConfig::Resource& drop = lootBox->slots.front().resources.front();
    const auto group = bundles.GetByLink<ResourceGroup>(drop.linkToResource);
    // The group's first resource stands for the whole group, and `quantityMax` is the number
    // beside it. If a lookup fails, the icon keeps its old content, but `SetUp` hides it on a
    // false result.
    const auto resource = group ? bundles.GetByLink<Resource>(group->GetResource(0)) : nullptr;
    if (resource) rewardIcon->Init(resource->resourceIcon, NumbersUtil::FormatUINumber(drop.quantityMax));
    return resource != nullptr;
}

}  // namespace Vorlen::UI
