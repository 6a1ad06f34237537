/*
 * Ties a slider, a clock label, a pause button and a row of time markers to the battle timer of a
 * replay. OnStart works out the length, lays out the markers, and only then follows the timer,
 * because ShowSeconds goes through the markers and the other handlers need battleTimer and
 * duration. Control runs both ways: the timer moves the slider, and a drag of the slider sets the
 * timer through Seek.
 */
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/Slider.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

namespace {

/// A time that is written along the timeline.
class TimelineTimeMarker final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("timeFuture", timeFuture);
        fields.Required("timePast", timePast);
    }

    int ShownTime() const { return shownTime; }

    void SetTime(int seconds, float fraction) {
        if (std::exchange(shownTime, seconds) == seconds) return;
        timeFuture->SetText(TimeFormatter::FormatBattleTime(seconds));
        // Both texts say the same and differ only in which one SetPast leaves switched on.
        timePast->SetText(timeFuture->GetText());
        // Setting both horizontal anchors to one fraction pins the marker to that share of its
        // parent's width; the vertical anchors stay as they were.
        GetRect().SetAnchors({fraction, GetRect().AnchorMin().y}, {fraction, GetRect().AnchorMax().y});
    }

    void SetPast(bool past) {
        timePast->GetObject().SetActive(past);
        timeFuture->GetObject().SetActive(!past);
    }

private:
    Handle<Text> timeFuture;
    Handle<Text> timePast;

    // No real time is -1, so even a marker for 0 seconds gets written the first time.
    int shownTime = -1;
};

/// Shows how far a replay has run, pauses it, and skips ahead in it.
class ReplayTimeline final : public ElementBase {
    Handle<Text> timerLabel;
    bool allowTimeSliderDrag = false;
    Handle<Slider> timerSlider;
    int timelineMarkerStepTicks = 150;
    Handle<ElementSet> markersSet;
    Handle<Button> playStopButton;
    Handle<Image> playingButtonSprite;
    Handle<Image> pausedButtonSprite;

    Handle<IBattleTimer> battleTimer;
    float duration = 0;  ///< In seconds.
    Subscriptions following;

    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("timerLabel", timerLabel);
        fields.Add("allowTimeSliderDrag", allowTimeSliderDrag);
        fields.Required("timerSlider", timerSlider);
        fields.Add("timelineMarkerStepTicks", timelineMarkerStepTicks);
        fields.Required("markersSet", markersSet);
        fields.Required("playStopButton", playStopButton);
        fields.Required("playingButtonSprite", playingButtonSprite);
        fields.Required("pausedButtonSprite", pausedButtonSprite);
    }

    void OnCreate() override {
        // The button changes only the pause state. Its icons follow through OnPauseStateUpdate, so
        // they are also right when something else pauses the game.
        playStopButton->OnClick.Add(this, [] { TimeManager::SetPause(!TimeManager::IsPaused()); });
        timerSlider->OnValueChanged.Add(this, &ReplayTimeline::Seek);
        timerSlider->SetInteractable(allowTimeSliderDrag);
    }

    void OnStart() override {
        const GameSettingsBattle& settings = *Services::ConfigManager().GameSettings()->battle;
        // A record comes from outside, and may claim any length.
        const int ticks = Clamp(Services::BattleTracker().GetBattleDurationTicks(), 1, settings.battleDurationTicks);
        // The length is at least one tick, which the division for the markers' fractions relies
        // on.
        duration = settings.TicksToTime(ticks);
        // The extra one is the marker at the start: 1000 ticks in steps of 150 give 7 markers, at
        // ticks 0 to 900, the last at 0.9 of the width.
        markersSet->Init<TimelineTimeMarker>(
            ticks / timelineMarkerStepTicks + 1, [&](TimelineTimeMarker& marker, int index) {
                const int tick = index * timelineMarkerStepTicks;
                // The whole division drops part seconds: at 30 ticks a second, tick 160 is written
                // as 5 seconds. The fraction is taken from the tick itself and stays exact.
                marker.SetTime(tick / settings.ticksPerSecond, static_cast<float>(tick) / ticks);
            });

        battleTimer = &Services::BattleTracker().BattleTimer();
        following += battleTimer->TimePassedFloat().OnValueChanged.Add(this, &ReplayTimeline::ShowProgress);
        following += battleTimer->TimePassedInt().OnValueChanged.Add(this, &ReplayTimeline::ShowSeconds);
        following += TimeManager::OnPauseStateUpdate.Add(this, &ReplayTimeline::ShowPause);
        ShowProgress();
        ShowSeconds(battleTimer->TimePassedInt().Value());
        ShowPause(TimeManager::IsPaused());
    }

    // Stops following the timer and the pause state. The handlers of the button and the slider are
    // not part of this set.
    void Clear() override { following.Cancel(); }

    /// The clock never goes back, so neither does the slider.
    void Seek(float share) {
        // In a replay of 120 seconds, a share of 0.25 asks for second 30.
        battleTimer->SetNewTime(duration * share);
        // Puts the slider back to where the clock really stands, so a drag to an earlier time does
        // not stick.
        ShowProgress();
    }

    // A notifying setter would call Seek, which calls this again, and the timer would be set by
    // its own display.
    void ShowProgress() { timerSlider->SetValueWithoutNotify(battleTimer->TimePassedFloat().Value() / duration); }

    void ShowSeconds(int seconds) {
        timerLabel->SetText(TimeFormatter::FormatBattleTime(seconds));
        // A marker turns past once its second is over: the one for 15 changes when the clock shows
        // 16.
        for (auto* marker : markersSet->ActiveElements<TimelineTimeMarker>())
            marker->SetPast(marker->ShownTime() < seconds);
    }

    void ShowPause(bool paused) {
        playingButtonSprite->GetObject().SetActive(!paused);
        pausedButtonSprite->GetObject().SetActive(paused);
    }
};

VORLEN_COMPONENT(TimelineTimeMarker);
VORLEN_COMPONENT(ReplayTimeline);

}  // namespace

}  // namespace Vorlen::UI
