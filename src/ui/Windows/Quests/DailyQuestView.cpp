/*
 * Keeps a copy of the daily quest's data and draws it as a progress bar, a reward picture, a
 * countdown and a list of task rows. `DisplayContent` loads the quest's config and loot box, draws
 * everything, and follows server time and quest updates until `OnDisable` ends the subscriptions.
 * Claiming a task stores its row's position, and a quest update that comes while it is stored
 * sends a picture of the loot box from there to the bar. `ReadQuestData` has to run before the
 * drawing steps, because they read the copy and not the profile's current data.
 */
#include "ui/Windows/Quests/DailyQuestView.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/Config/LootBox.h"
#include "engine/render/Sprite.h"
#include "ui/Windows/Elements/TimeFormatter.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

namespace {

constexpr float BarSpeed = 3;

}  // namespace

VORLEN_COMPONENT(DailyQuestView);

void DailyQuestView::Describe(Fields& fields) {
    QuestPanelView::Describe(fields);
    fields.Required("tasksElementSet", tasksElementSet);
    fields.Required("timerText", timerText);
    fields.Required("nameText", nameText);
    fields.Required("descriptionText", descriptionText);
    fields.Required("icon", icon);
    fields.Required("progressBar", progressBar);
    fields.Required("finishedPanel", finishedPanel);
    fields.Required("claimButton", claimButton);
    fields.Required("rewardImageButton", rewardImageButton);
    fields.Add("normalRewardColor", normalRewardColor);
    fields.Add("transparentRewardColor", transparentRewardColor);
    fields.Required("tooltipContainer", tooltipContainer);
    fields.Required("flyingLootbox", flyingLootbox);
    fields.Required("flyingLootboxImage", flyingLootboxImage);
}

void DailyQuestView::Init() {
    claimButton->OnClick.Add(this, &DailyQuestView::OnClaimClick);
    rewardImageButton->OnClick.Add(this, &DailyQuestView::OnClaimClick);
}

void DailyQuestView::DisplayContent() {
    IProfileQuests& quests = Services::ProfileManager().Quests();
    ReadQuestData();
    questConfig = Services::BundlesManager().GetByLink<Quest>(questData.linkToQuest);
    if (!questConfig) return;
    // The reward may stay null, when the quest has no link to a loot box or the link finds
    // nothing, so `ClaimQuestReward` tests it before it counts the slots.
    reward =
        questConfig->reward.HasValue() ? Services::BundlesManager().GetByLink<LootBox>(questConfig->reward) : nullptr;

    UpdateQuestProgress();
    UpdateTasks();
    const Quest::Description description = questConfig->GetKeyDesc(questData.linkToQuest);
    nameText->Localize(Quest::GetKeyName(questData.linkToQuest));
    descriptionText->Localize(description.key, description.args[0], description.args[1]);

    auto& serverTime = Services::ServerAPIClient().ServerTime();
    // `DisplayContent` can run more than once while the view is shown. Without this, handlers from
    // the last call would stay beside the new ones and each update would be handled twice.
    whileDisplayed.Cancel();
    whileDisplayed += serverTime.OnValueChanged.Add(this, &DailyQuestView::UpdateTimer);
    whileDisplayed += quests.OnQuestsUpdated.Add(this, &DailyQuestView::OnQuestsUpdated);
    // Fills in the countdown at once instead of leaving the old text until the server time next
    // changes.
    UpdateTimer(serverTime.Value());
    quests.RegisterDailyQuestsAsSeen();
}

void DailyQuestView::OnUpdate() {
    const float value = progressBar->SliderValue();
    if (value == targetProgressSliderValue) return;
    progressBar->SetSliderValue(Lerp(value, targetProgressSliderValue, BarSpeed * Time::UnscaledDelta()));
}

void DailyQuestView::ReadQuestData() {
    questData = Services::ProfileManager().Quests().GetDailyQuestData();
}

void DailyQuestView::OnQuestsUpdated() {
    ReadQuestData();
    // The position is empty unless a task's claim is under way, so an ordinary update redraws the
    // bar at once.
    UpdateQuestProgress(lastKnownClaimPosition);
    UpdateTasks();
}

// The text takes the new count in both cases, for example 2 of 5, but the slider is set to the
// matching 0.4 only when there is no start position. The callback at the end of the flight calls
// this method again without one, so it fills the bar and can't set off another flight.
void DailyQuestView::UpdateQuestProgress(std::optional<Vector3> from) {
    const ShownTaskProgress missions{Services::ProfileManager().Quests().GetFinishedDailyQuestMissionsCount(),
                                     static_cast<uint32_t>(questData.taskProgressList.size())};
    progressBar->SetTextValue(missions.current, missions.target);
    if (from) {
        flyingLootbox->Show(*from, progressBar->GetObject().Position(), flyingLootboxImage, [this] {
            // The data is read anew because it may have changed during the flight.
            ReadQuestData();
            UpdateQuestProgress();
            UpdateTasks();
        });
    } else {
        targetProgressSliderValue = Clamp01(missions.Ratio());
        progressBar->SetSliderValue(targetProgressSliderValue);
        flyingLootbox->Hide();
    }
    UpdateReward();
}

// Stores the state that `OnClaimClick` later decides by, so it has to run again whenever
// `questData` has changed. `UpdateQuestProgress` sees to that by ending with this call.
void DailyQuestView::UpdateReward() {
    currentState = Services::ProfileManager().Quests().GetQuestState(questData);
    const bool canClaim = currentState == Quest::State::Completed;
    icon->SetSprite(questConfig->GetIcon(currentState, reward.get()));
    icon->SetColor(canClaim ? normalRewardColor : transparentRewardColor);
    claimButton->GetObject().SetActive(canClaim);
    finishedPanel->SetActive(currentState == Quest::State::Finished);
}

void DailyQuestView::UpdateTasks() {
    std::vector<Quest::TaskStatus> statuses;
    for (int32_t index = 0; index < std::ssize(questData.taskProgressList); ++index) {
        const auto status = Services::ProfileManager().Quests().TryGetDailyTaskStatus(index, questData);
        // A task without a status gets no row, so a row's place in the list need not be the task's
        // index.
        if (status) statuses.push_back(*status);
    }
    // False sorts before true, which puts unfinished tasks on top, and a stable sort keeps the
    // quest's order within both halves. If A and C of the tasks A, B, C, D are finished, the rows
    // read B, D, A, C.
    std::ranges::stable_sort(statuses, {}, &Quest::TaskStatus::isFinished);

    tasksElementSet->InitFrom<QuestTaskPanel>(statuses, [this](QuestTaskPanel& panel, const Quest::TaskStatus& status) {
        panel.SetUp(status);
        panel.GetObject().SetName("DailyMission_" + status.task.type);  // The tutorial finds it by this name.
        // A row that was filled before would otherwise keep its earlier handlers, and one tap
        // would claim both the old and the new task.
        panel.RemoveListeners();
        panel.OnGoClick.Add(this, [task = status.task] { Services::MetaUI().ShowQuestDestination(task); });
        // The handler holds its own copy of the status, as `statuses` is gone by the time of a
        // tap. The panel can be held by reference because the event that stores the handler
        // belongs to it.
        panel.OnClaimClick.Add(this, [this, &panel, status] { OnClaimTaskRewardClick(panel, status); });
    });
}

void DailyQuestView::UpdateTimer(uint64_t now) {
    timerText->SetText(TimeFormatter::FormatTimeUntil(questData.completeUntil, now));
}

// Both buttons lead here. The claim button is active only for a completed quest, so the two
// tooltips are reached through the reward picture.
void DailyQuestView::OnClaimClick() {
    if (currentState == Quest::State::Active) ShowRewardTooltip("#quest_active_tooltip_key");
    if (currentState == Quest::State::Finished) ShowRewardTooltip("#quest_finished_tooltip_key");
    if (currentState == Quest::State::Completed) ClaimQuestReward();
}

void DailyQuestView::ClaimQuestReward() {
    Services::ProfileManager()
        .Quests()
        .ClaimQuestReward(questData.linkToQuest)
        .Done(this, [this](const std::vector<Drop>& drops) {
            // The window opens for a loot box with two or more slots. With a single slot, or no
            // loot box, the claim ends without it.
            if (reward && reward->slots.size() > 1)
                Services::CommonUI().ShowOpenLootBoxWindow(drops, questConfig->reward);
        });
}

void DailyQuestView::OnClaimTaskRewardClick(const QuestTaskPanel& panel, const Quest::TaskStatus& status) {
    if (!status.quest.HasValue()) return;
    // Stored before the request, so that a quest update raised while the claim runs already finds
    // it. `Always` clears it after success and failure alike; otherwise later updates would start
    // a flight from this old place.
    lastKnownClaimPosition = panel.GetObject().Position();
    Services::ProfileManager()
        .Quests()
        .ClaimQuestReward(status.quest)
        .Done(this, &DailyQuestView::ReadQuestData)
        .Always(this, [this] { lastKnownClaimPosition.reset(); });
}

void DailyQuestView::ShowRewardTooltip(std::string_view key) {
    TooltipsController::ShowTooltipForHudElement(*tooltipContainer, {}, Localized(key));
}

}  // namespace Vorlen::UI
