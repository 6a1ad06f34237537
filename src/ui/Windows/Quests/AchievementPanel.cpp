/*
 * Shows groups of achievements as rows with progress and, if wanted, a reward to claim. Fill sorts
 * the groups and initialises one panel for each; Refresh then picks the achievement that
 * represents the group and draws it. A claim disables the button, sends the request, and ends in
 * Refresh whether it succeeded or not. OnRewardClaimed tells the owner of the list about a
 * success.
 */
#include "ui/Windows/Quests/AchievementPanel.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "ui/Windows/Quests/PossibleDrops.h"
#include "ui/Windows/Quests/ShownAchievement.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AchievementPanel);

void AchievementPanel::Fill(ElementSet& panels, const PublicProfile& profile, bool showRewards, const Object* owner,
                            const std::function<void()>& onRewardClaimed) {
    auto groups = profile.GetAchievementsGrouped(
        [](const LinkToQuest& link) { return Services::BundlesManager().GetByLink<Quest>(link); });
    // Higher sort values come first; being stable, the sort leaves groups with equal values in the
    // profile's order.
    std::ranges::stable_sort(groups, std::greater(),
                             [](const auto& each) { return GetShownAchievement(each).sortValue; });
    panels.InitFrom<AchievementPanel>(groups, [&](AchievementPanel& panel, const auto& each) {
        // Filling the set again may reuse panels, so the owner's earlier callback is removed to
        // keep it from running twice. Handlers of other owners stay.
        panel.OnRewardClaimed.RemoveAll(owner);
        panel.OnRewardClaimed.Add(owner, onRewardClaimed);
        panel.Init(each, showRewards);
    });
}

void AchievementPanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("nameText", nameText);
    fields.Required("taskDescription", taskDescription);
    fields.Required("iconImage", iconImage);
    fields.Required("progressBar", progressBar);
    fields.Required("progressText", progressText);
    fields.Required("rewardNotAvailablePanel", rewardNotAvailablePanel);
    fields.Required("rewardAvailablePanel", rewardAvailablePanel);
    fields.Required("rewardClaimedPanel", rewardClaimedPanel);
    fields.Required("rewardPanel", rewardPanel);
    fields.Required("rewardDropSet", rewardDropSet);
    fields.Required("claimButton", claimButton);
}

void AchievementPanel::OnCreate() {
    claimButton->OnClick.Add(this, &AchievementPanel::OnRewardClaimClick);
}

void AchievementPanel::Init(const PublicProfile::AchievementGroup& newGroup, bool newShowRewards) {
    group = newGroup;
    showRewards = newShowRewards;
    Refresh();
}

void AchievementPanel::Refresh() {
    // A group with nothing to show yields an empty achievement, whose missing link leads to the
    // error branch below, where the row is hidden.
    shownAchievement = GetShownAchievement(group).achievement.value_or(PublicProfile::Achievement{});
    const LinkToQuest& link = shownAchievement.link;
    const auto quest = link.HasValue() ? Services::BundlesManager().GetByLink<Quest>(link) : nullptr;
    if (!quest || quest->tasks.empty()) {
        Log::Error("Invalid quest config for achievement: {0}. Ignoring...", link.LinkedObjectId());
        return GetObject().SetActive(false);
    }

    const Quest::Description description = quest->GetKeyDesc(link);
    // Only the first task is displayed, which is why a quest without tasks is rejected above.
    const Quest::Task& task = quest->tasks.front();
    // Progress can run past the target; 12 of 10 is shown as 10/10 with a full bar.
    const uint64_t progress = std::min<uint64_t>(shownAchievement.progress, task.targetValue);
    nameText->Localize(Quest::GetKeyName(link));
    taskDescription->Localize(description.key, description.args[0], description.args[1]);
    iconImage->SetSprite(task.icon);
    progressBar->SetValue(static_cast<float>(progress), 0, static_cast<float>(task.targetValue), true);
    progressText->SetText(Format("{0}/{1}", progress, task.targetValue));
    rewardPanel->SetActive(showRewards);
    if (showRewards) ShowReward(*quest);
}

void AchievementPanel::ShowReward(const Quest& quest) {
    const IProfileQuests& quests = Services::ProfileManager().Quests();
    // The state selects one of the three panels below: active means not yet available, completed
    // means ready to claim, and finished means claimed.
    const Quest::State state = quests.GetQuestState(quests.GetQuestData(shownAchievement.link));
    ShowPossibleDrops(*rewardDropSet, quest.reward);
    rewardNotAvailablePanel->SetActive(state == Quest::State::Active);
    rewardAvailablePanel->SetActive(state == Quest::State::Completed);
    rewardClaimedPanel->SetActive(state == Quest::State::Finished);
    // Undoes the lock set by OnRewardClaimClick, so a failed claim can be tried again after the
    // Refresh.
    claimButton->SetInteractable(true);
}

void AchievementPanel::OnRewardClaimClick() {
    // Dereferenced without a check because Refresh hides the row if the quest cannot be found. The
    // reward is copied into the callback, which therefore does not depend on what the panel shows
    // when the answer arrives.
    const LinkToLootBox reward = Services::BundlesManager().GetByLink<Quest>(shownAchievement.link)->reward;
    const auto showDrops = [this, reward](const std::vector<Drop>& drops) {
        // A quest without a loot box opens no window, yet the owner is still notified.
        if (reward.HasValue()) Services::CommonUI().ShowOpenLootBoxWindow(drops, reward);
        OnRewardClaimed.Raise();
    };
    // Blocks a second claim while the first is under way.
    claimButton->SetInteractable(false);
    Services::ProfileManager()
        .Quests()
        .ClaimQuestReward(shownAchievement.link)
        .Done(this, showDrops)
        .Always(this, &AchievementPanel::Refresh);
}

}  // namespace Vorlen::UI
