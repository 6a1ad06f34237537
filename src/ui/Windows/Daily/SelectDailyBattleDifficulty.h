#pragma once

#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/PlayerProgress.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Portraits/UnitSquadInfo.h"

namespace Vorlen::UI {

/// One daily battle: its difficulties with their enemies and rewards, to fight one or claim what was won.
class SelectDailyBattleDifficulty final : public BaseWindowWith<QuestData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnInit() override { SetUp(); }
    void OnShowing() override;
    void OnShown() override { FocusOnSelected(); }

    void SetUp();
    void OnQuestsUpdated(const std::vector<QuestData>& quests);
    void OnDifficultySelected(int index);
    void FocusOnSelected();
    void SetBuildingsInfo(const std::vector<FortBuildingData>& fort);
    bool IsWon(int difficulty) const;
    void OnFightClick();
    void OnClaimButtonClick();

    Handle<ScrollRect> scrollRect;
    Handle<ElementSet> battleButtonSet;
    Handle<HeaderLeft> headerLeft;
    Handle<UnitSquadInfo> unitSquadInfo;
    Handle<ElementSet> buildingsInfoSet;
    Handle<ElementSet> dropInfoSet;
    Handle<Button> claimRewardButton;
    Handle<Button> fightButton;
    Handle<CanvasGroup> rewardsGroup;
    Handle<SceneObject> finishedTitle;
    Handle<SceneObject> possibleRewardsTitle;
    float unavailableRewardAlpha = 0.5f;
    /// Seconds within which a click follows another of the same quick series, such as a double click.
    float clickSeriesGap = 0;

    std::shared_ptr<const Quest> quest;
    /// When the latest click of a series that began on the claim button came, in real seconds.
    std::optional<double> claimClicked;
};

}  // namespace Vorlen::UI
