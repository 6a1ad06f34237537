#pragma once

#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/DTO/BattleArguments.h"
#include "engine/base/Curve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

class PageScroll;

struct BattleResultsInitData {
    BattleTotalData battleTotalData;
    IPromise<BattleResult> result;  ///< The server's answer; empty for a battle that it does not hear of.
};

/// Ends a battle. A victory shows its stars, then its statistics, then its rewards. All of it runs in real time, since
/// the game is paused.
class BattleResults final : public BaseWindowWith<BattleResultsInitData> {
public:
    Event<> OnShowingVictory;
    Event<> OnShowingDefeat;
    Event<> OnStarGained;
    Event<> OnGainResources;

    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Resolves when the player closes the window.
    IPromise<> ShowPromise() { return closed.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnHidden() override;
    void HandleEscapeButton() override { Close(); }

    void Close();
    void ShowStatisticTexts();
    std::string DefeatReason() const;
    void AwaitRewards();
    void FillRewards(const BattleResult& result);
    void SetButtonsInteractable(bool interactable);
    void SetButtonsScale(float scale);
    void ActivateStar(size_t index);

    Routine CelebrateVictory();
    Routine AnimateStars();
    Routine ShowStatistics();
    Routine PresentRewards();
    Routine ShowContinueButton(float delay);

    Handle<SceneObject> victoryPanel;
    Handle<SceneObject> defeatPanel;
    Handle<SceneObject> replayPanel;
    Handle<Button> continueButton;
    Handle<Button> restartReplayButton;
    Handle<PageScroll> pageScroll;
    float autoRewardShowDelay = 3;
    std::vector<Handle<SceneObject>> stars;
    Handle<TextL10nWrapper> replayHeader;
    Handle<Progressbar> successProgressbar;
    float progressAnimationDuration = 1;
    float progressAnimationDelay = 1;
    Handle<ElementSet> dropElementSet;
    Handle<Text> totalScoreText;
    Handle<Text> unitsKilledText;
    Handle<Text> buildingsDestroyedText;
    Handle<Text> timeLeftText;
    Handle<Text> defeatReasonText;
    Handle<CanvasGroup> pagesIndicator;
    Curve statShowCurve;
    Curve continueButtonShowCurve;
    float continueButtonShowDuration = 0.25f;
    float rewardVFXShowDelay = 0.25f;
    float continueButtonDefeatShowDelay = 1;
    float continueButtonReplayShowDelay = 0;
    std::vector<Handle<CanvasGroup>> statsShowSequence;
    float statShowDuration = 0.25f;
    float delayBetweenStatShow = 0.15f;

    bool hasDrop = false;
    /// The victory's statistics have all been shown.
    bool statisticsShown = false;
    Answer<> closed{*this};
};

}  // namespace Vorlen::UI
