#pragma once

#include "data/SharedData/PlayerProgress.h"
#include "ui/Windows/Effects/FlyingImageAnimation.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/QuestPanelView.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Quests/QuestTaskPanel.h"

namespace Vorlen::UI {

/// The day's missions, which fill a bar towards a loot box.
class DailyQuestView final : public QuestPanelView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void DisplayContent() override;

private:
    void OnUpdate() override;
    void OnDisable() override { whileDisplayed.Cancel(); }

    void ReadQuestData();
    void OnQuestsUpdated();
    /// With `from`, the bar waits for a picture of the loot box to fly to it from there.
    void UpdateQuestProgress(std::optional<Vector3> from = {});
    void UpdateReward();
    void UpdateTasks();
    void UpdateTimer(uint64_t now);

    void OnClaimClick();
    void ClaimQuestReward();
    void OnClaimTaskRewardClick(const QuestTaskPanel& panel, const Quest::TaskStatus& status);
    void ShowRewardTooltip(std::string_view key);

    Handle<ElementSet> tasksElementSet;
    Handle<Text> timerText;
    Handle<TextL10nWrapper> nameText;
    Handle<TextL10nWrapper> descriptionText;
    Handle<Image> icon;
    Handle<CustomProgressBar> progressBar;
    Handle<SceneObject> finishedPanel;
    Handle<Button> claimButton;
    Handle<Button> rewardImageButton;
    Color normalRewardColor;
    Color transparentRewardColor;
    Handle<RectTransform> tooltipContainer;
    Handle<FlyingImageAnimation> flyingLootbox;
    std::shared_ptr<const Sprite> flyingLootboxImage;

    float targetProgressSliderValue = 0;
    std::optional<Vector3> lastKnownClaimPosition;  ///< Of the mission whose claim is under way.
    QuestData questData;
    std::shared_ptr<const Quest> questConfig;
    std::shared_ptr<const LootBox> reward;
    Quest::State currentState{};
    Subscriptions whileDisplayed;
};

}  // namespace Vorlen::UI
