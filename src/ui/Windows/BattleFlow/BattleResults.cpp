/*
 * Drives the window that closes a battle: it resets itself for each showing, picks the panel for
 * victory, defeat or replay, and runs the animations as routines. OnShowing starts two strands.
 * One routine plays the stars and then the statistics of a victory, or just brings in the continue
 * button; meanwhile AwaitRewards waits for the server's answer and fills the drop. hasDrop and
 * statisticsShown join the two, so that the rewards of a victory are presented by whichever strand
 * finishes last. The buttons cannot be pressed until the answer has settled or there is none to
 * wait for.
 */
#include "ui/Windows/BattleFlow/BattleResults.h"

#include "core/Interfaces/IBattleTracker.h"
#include "engine/input/Input.h"
#include "ui/Helpers/Tween.h"
#include "ui/Windows/Controls/PageScroll.h"
#include "ui/Windows/Rewards/DropIcon.h"

namespace Vorlen::UI {

VORLEN_WINDOW(BattleResults, .modes = {GameMode::Battle}, .visibility = NothingIsVisible);

namespace {

constexpr int StatisticsPage = 0;
constexpr int RewardsPage = 1;
constexpr int MostStars = 3;
constexpr double SecondsBetweenSparks = 0.35;

bool IsAnythingPressed() {
    return !Input::Current().Touches().empty() || !Input::Current().PressedKeys().empty();
}

}  // namespace

void BattleResults::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("victoryPanel", victoryPanel);
    fields.Required("defeatPanel", defeatPanel);
    fields.Required("replayPanel", replayPanel);
    fields.Required("continueButton", continueButton);
    fields.Required("restartReplayButton", restartReplayButton);
    fields.Required("pageScroll", pageScroll);
    fields.Add("autoRewardShowDelay", autoRewardShowDelay);
    fields.Required("stars", stars);
    fields.Required("replayHeader", replayHeader);
    fields.Required("successProgressbar", successProgressbar);
    fields.Add("progressAnimationDuration", progressAnimationDuration);
    fields.Add("progressAnimationDelay", progressAnimationDelay);
    fields.Required("dropElementSet", dropElementSet);
    fields.Required("totalScoreText", totalScoreText);
    fields.Required("unitsKilledText", unitsKilledText);
    fields.Required("buildingsDestroyedText", buildingsDestroyedText);
    fields.Required("timeLeftText", timeLeftText);
    fields.Required("defeatReasonText", defeatReasonText);
    fields.Required("pagesIndicator", pagesIndicator);
    fields.Required("statShowCurve", statShowCurve);
    fields.Required("continueButtonShowCurve", continueButtonShowCurve);
    fields.Add("continueButtonShowDuration", continueButtonShowDuration);
    fields.Add("rewardVFXShowDelay", rewardVFXShowDelay);
    fields.Add("continueButtonDefeatShowDelay", continueButtonDefeatShowDelay);
    fields.Add("continueButtonReplayShowDelay", continueButtonReplayShowDelay);
    fields.Required("statsShowSequence", statsShowSequence);
    fields.Add("statShowDuration", statShowDuration);
    fields.Add("delayBetweenStatShow", delayBetweenStatShow);
}

void BattleResults::OnLoad() {
    continueButton->OnClick.Add(this, &BattleResults::Close);
    restartReplayButton->OnClick.Add(this, [] { Services::BattleTracker().RestartReplay(); });
    for (const auto& panel : {victoryPanel, defeatPanel, replayPanel}) panel->SetActive(false);
}

void BattleResults::OnShowing() {
    const BattleResultType resultType = initData.battleTotalData.endData.resultType;
    const bool victory = resultType == BattleResultType::Victory;
    const bool replay = initData.battleTotalData.startData.battleType == BattleType::PvPReplay;

    dropElementSet->Clear();
    // Must be cleared before AwaitRewards: FillRewards reads it, and a true left from an earlier
    // showing would start the rewards page while the stars still play.
    statisticsShown = false;
    SetButtonsScale(0);
    SetButtonsInteractable(false);
    successProgressbar->SetValue(0, 1, false);
    pagesIndicator->SetAlpha(0);
    for (const auto& star : stars) star->SetActive(false);
    for (const auto& statistic : statsShowSequence) statistic->GetObject().SetActive(false);
    (victory ? OnShowingVictory : OnShowingDefeat).Raise();

    // Exactly one of the three panels is on. A replay wins over the outcome, so a replayed victory
    // shows the replay panel.
    replayPanel->SetActive(replay);
    victoryPanel->SetActive(!replay && victory);
    defeatPanel->SetActive(!replay && !victory);
    restartReplayButton->GetObject().SetActive(replay);
    if (replay) {
        replayHeader->Localize(resultType == BattleResultType::Surrender ? "#replay_header_surrender"
                                                                         : "#replay_header");
        StartRoutine(ShowContinueButton(continueButtonReplayShowDelay));
    } else {
        StartRoutine(victory ? CelebrateVictory() : ShowContinueButton(continueButtonDefeatShowDelay));
    }

    AwaitRewards();
    pageScroll->NavigateTo(StatisticsPage, true);
    ShowStatisticTexts();
}

void BattleResults::OnHidden() {
    victoryPanel->SetActive(false);
    defeatPanel->SetActive(false);
}

/// The opener hears first, so that the loading screen that it shows is stacked before this hide, and the battle under
/// the results does not come back for the length of the hide.
void BattleResults::Close() {
    closed.Give();
    StackingHide();
}

void BattleResults::ShowStatisticTexts() {
    const BattleTotalData& total = initData.battleTotalData;
    totalScoreText->SetText(Format("{0}", total.GetTotalScore()));
    unitsKilledText->SetText(Format("{0}", total.GetDestroyedUnitsAmount()));
    buildingsDestroyedText->SetText(Format("{0}", total.GetDestroyedBuildingsAmount()));
    // Minutes and seconds, two digits each: 125 seconds left reads 02:05.
    timeLeftText->SetText(fmt::format("{:02}:{:02}", total.GetSecondsLeft() / 60, total.GetSecondsLeft() % 60));
    defeatReasonText->SetText(DefeatReason());
}

// Gives a text only for a plain defeat, so a victory or a surrender leaves the label empty.
// Running out of time is checked first and wins even if the deck had a gorlass; with time left and
// no gorlass the text is empty too.
std::string BattleResults::DefeatReason() const {
    const BattleTotalData& total = initData.battleTotalData;
    if (total.endData.resultType != BattleResultType::Defeat) return {};
    if (total.GetSecondsLeft() < 1) return Localized("#battle_results_defeat_time_is_up");
    const bool hadGorlass = total.startData.playerData.battleDeck.gorlass.HasValue();
    return hadGorlass ? Localized("#battle_results_defeat_gorlass_slayed") : "";
}

// Turns the rewards page off until FillRewards finds a drop. Without a promise the buttons open at
// once; with one they open when it settles, and Always covers a failed answer too, so a failure
// does not leave the buttons dead.
void BattleResults::AwaitRewards() {
    hasDrop = false;
    pageScroll->SetPageActive(RewardsPage, false);
    if (!initData.result) return SetButtonsInteractable(true);
    initData.result.Done(this, &BattleResults::FillRewards).Always(this, [this] { SetButtonsInteractable(true); });
}

// CelebrateVictory looks at hasDrop if the answer arrives before the statistics are done. In a
// defeat or a replay statisticsShown stays false, so the page becomes available but is not moved
// to.
void BattleResults::FillRewards(const BattleResult& result) {
    dropElementSet->InitFrom<DropIcon>(result.drop, &DropIcon::Init);
    OnGainResources.Raise();
    hasDrop = !result.drop.empty();
    pageScroll->SetPageActive(RewardsPage, hasDrop);
    // An answer that comes after the statistics, as it does once a lost connection is back, still shows its rewards.
    if (hasDrop && statisticsShown && Shown()) StartRoutine(PresentRewards());
}

void BattleResults::SetButtonsInteractable(bool interactable) {
    continueButton->SetInteractable(interactable);
    restartReplayButton->SetInteractable(interactable);
}

void BattleResults::SetButtonsScale(float scale) {
    continueButton->GetObject().SetLocalScale(Vector3(scale));
    restartReplayButton->GetObject().SetLocalScale(Vector3(scale));
}

// AnimateStars calls this again for the same stars on later steps of its tween; the check on the
// active state lets OnStarGained be raised once per star.
void BattleResults::ActivateStar(size_t index) {
    if (stars.at(index)->ActiveSelf()) return;
    stars[index]->SetActive(true);
    OnStarGained.Raise();
}

Routine BattleResults::CelebrateVictory() {
    co_await AnimateStars();
    co_await ShowStatistics();
    statisticsShown = true;
    StartRoutine(hasDrop ? PresentRewards() : ShowContinueButton(0));
}

/// The stars stand at the start, the middle and the end of the bar, which never fills past the last one earned.
Routine BattleResults::AnimateStars() {
    // Two stars give one gap and a target of 1 / 2, so the bar stops at the middle; three give 2
    // and 1, one gives 0 and 0. A count outside 1 to 3 is clamped into it.
    const int gaps = Clamp(initData.battleTotalData.endData.starsCount, 1, MostStars) - 1;
    const float target = static_cast<float>(gaps) / (MostStars - 1);
    co_await WaitRealSeconds(progressAnimationDelay);
    co_await Tween(target * progressAnimationDuration, [this, gaps, target](float share) {
        successProgressbar->SetValue(share * target, 1, false);
        // With three stars, share 0.4 gives floor(0.8) = 0 and only the first star; share 0.5
        // gives 1 and the second. The loop starts from 0 each time, so a long frame that jumps
        // past a star still lights it.
        for (int star = 0; star <= FloorToInt(share * gaps); ++star) ActivateStar(star);
    });
}

Routine BattleResults::ShowStatistics() {
    co_await WaitRealSeconds(delayBetweenStatShow);
    for (const Handle<CanvasGroup>& each : statsShowSequence) {
        CanvasGroup* statistic = each.Get();
        statistic->GetObject().SetActive(true);
        co_await Tween(statShowDuration, [this, statistic](float share) {
            // The curve is not asked at the end, so each statistic settles at exactly full size
            // whatever the curve's last value is.
            statistic->GetObject().SetLocalScale(Vector3(share < 1 ? statShowCurve.Evaluate(share) : 1));
            statistic->SetAlpha(share);
        });
        co_await WaitRealSeconds(delayBetweenStatShow);
    }
}

Routine BattleResults::PresentRewards() {
    co_await Tween(statShowDuration, [this](float share) { pagesIndicator->SetAlpha(share); });
    const double due = Time::Unscaled() + autoRewardShowDelay;
    while (Time::Unscaled() < due && !IsAnythingPressed()) co_await NextFrame();

    pageScroll->NavigateTo(RewardsPage, false);
    // A scale of 0, set in OnShowing, marks a button that has not been brought in yet. After a
    // late answer CelebrateVictory has already started showing it, and it is not animated a second
    // time.
    if (continueButton->GetObject().LocalScale().x == 0) StartRoutine(ShowContinueButton(0));
    co_await WaitRealSeconds(rewardVFXShowDelay);
    for (DropIcon* icon : dropElementSet->ActiveElements<DropIcon>()) {
        icon->ShowVFX();
        co_await WaitRealSeconds(SecondsBetweenSparks);
    }
}

Routine BattleResults::ShowContinueButton(float delay) {
    co_await WaitRealSeconds(delay);
    co_await Tween(continueButtonShowDuration,
                   [this](float share) { SetButtonsScale(share < 1 ? continueButtonShowCurve.Evaluate(share) : 1); });
}

}  // namespace Vorlen::UI
