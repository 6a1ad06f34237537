/*
 * Declares a list row that stands for a group of achievements but displays one of them at a time.
 * Fill is the entry point for a whole list, and Init sets up a single row.
 */
#pragma once

#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/DTO/PublicProfile.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// The row of one group of achievements.
class AchievementPanel final : public ElementBase {
public:
    // Raised after a successful claim only; Fill connects it to the owner's callback.
    Event<> OnRewardClaimed;

    /// Shows a profile's groups in a set of panels: those with a reward to claim first, then by progress.
    static void Fill(ElementSet& panels, const PublicProfile& profile, bool showRewards, const Object* owner,
                     const std::function<void()>& onRewardClaimed);

    void Describe(Fields& fields) override;
    void Init(const PublicProfile::AchievementGroup& newGroup, bool newShowRewards);

private:
    void OnCreate() override;
    void Refresh();
    void ShowReward(const Quest& quest);
    void OnRewardClaimClick();

    Handle<TextL10nWrapper> nameText;
    Handle<TextL10nWrapper> taskDescription;
    Handle<Image> iconImage;
    Handle<Progressbar> progressBar;
    Handle<Text> progressText;
    Handle<SceneObject> rewardNotAvailablePanel;
    Handle<SceneObject> rewardAvailablePanel;
    Handle<SceneObject> rewardClaimedPanel;
    Handle<SceneObject> rewardPanel;
    Handle<ElementSet> rewardDropSet;
    Handle<Button> claimButton;

    // A copy, so that Refresh can choose the shown achievement again after a claim without the
    // profile being passed in.
    PublicProfile::AchievementGroup group;
    bool showRewards = false;
    // Set by Refresh, and the one that a press on the claim button refers to.
    PublicProfile::Achievement shownAchievement;
};

}  // namespace Vorlen::UI
