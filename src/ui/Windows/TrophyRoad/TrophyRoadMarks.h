#pragma once

#include "data/SharedData/DTO/TrophyRoadMilestoneInfo.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Rewards/DropRangeInfo.h"
#include "ui/Windows/Tooltips/TooltipTrigger.h"

namespace Vorlen::UI {

/// What a rating on the trophy road brings: a larger storage, a league, a reward to claim or a bonus.
class TrophyRoadMilestone final : public ElementBase {
public:
    Event<TrophyRoadMilestoneInfo> OnClick;

    void Describe(Fields& fields) override;
    void Init(const TrophyRoadMilestoneInfo& milestoneInfo, TrophyRoadMilestoneInfo::Position position);
    /// A league's line runs down to the road, where no card stands in its way.
    void ShowLeagueStem(bool shown) { nextLeagueStem->SetActive(shown); }

private:
    void OnCreate() override;
    void ShowQuestReward();

    Handle<CanvasGroup> contentGroup;
    float reachedContentAlpha = 0.2f;
    Handle<SceneObject> completedMark;
    Handle<SceneObject> nextGoalEffect;
    Handle<TooltipTrigger> tooltip;
    Handle<SceneObject> totemUpgradeRoot;
    Handle<Image> totemUpgradeIcon;
    Handle<SceneObject> nextLeagueRoot;
    Handle<Image> nextLeagueIcon;
    Handle<Text> nextLeagueText;
    Handle<SceneObject> nextLeagueStem;
    Handle<SceneObject> questRewardRootClaimable;
    Handle<SceneObject> questRewardRootUnclaimable;
    Handle<DropRangeInfo> questRewardDropClaimable;
    Handle<DropRangeInfo> questRewardDropUnclaimable;
    Handle<Button> questRewardClaimButton;
    Handle<SceneObject> passiveBonusRoot;
    Handle<Image> passiveBonusIcon;
    Handle<Text> passiveBonusText;

    TrophyRoadMilestoneInfo myMilestone;
};

/// A numbered mark beside the trophy road.
class TrophyRoadMileage final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void Init(uint32_t number, TrophyRoadMilestoneInfo::Position position);

private:
    Handle<SceneObject> checkMarkReached;
    Handle<SceneObject> checkMarkUnreached;
    bool showCheckMarkForZero = false;
    Handle<Text> textLabelReached;
    Handle<Text> textLabelUnreached;
    Handle<SceneObject> markerMaxReached;
};

}  // namespace Vorlen::UI
