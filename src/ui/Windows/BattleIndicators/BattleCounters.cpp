/*
 * Two independent readouts, one for the time left and one for the units on the field. Each follows
 * a value of the battle tracker from OnCreate and passes its present value through Show at once,
 * so that nothing waits for the first change. Neither keeps a copy of the value: text, colour and
 * warning are worked out anew in each Show.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

namespace {

/// The time that is left, with a warning for its last seconds.
class BattleTimer final : public Component {
    Handle<SceneObject> timerWarningIndicator;
    int timerBound = 10;
    Handle<Text> timerLabel;
    Color fontColorNormal;
    Color fontColorExpired;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("timerWarningIndicator", timerWarningIndicator);
        fields.Add("timerBound", timerBound);
        fields.Required("timerLabel", timerLabel);
        fields.Add("fontColorNormal", fontColorNormal);
        fields.Add("fontColorExpired", fontColorExpired);
    }

    void OnCreate() override {
        IStatefulEvent<int>& timeLeft = Services::BattleTracker().BattleTimer().TimeLeft();
        timeLeft.OnValueChanged.Add(this, &BattleTimer::Show);
        Show(timeLeft.Value());
    }

    // The colour and the indicator switch at the same second: with a bound of 10, 11 still looks
    // normal and 10 already warns. The two tests are opposites and have to be changed together.
    void Show(int seconds) {
        timerLabel->SetText(TimeFormatter::FormatBattleTime(seconds));
        timerLabel->SetColor(seconds > timerBound ? fontColorNormal : fontColorExpired);
        timerWarningIndicator->SetActive(seconds <= timerBound);
    }
};

/// The player's units on the field and their limit, with a warning when little room is left.
class UnitsCountInBattle final : public Component {
    Handle<SceneObject> unitsCountWarningIndicator;
    float unitFreeSlotsWarningThreshold = 5;
    Handle<Text> counterLabel;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("unitsCountWarningIndicator", unitsCountWarningIndicator);
        fields.Add("unitFreeSlotsWarningThreshold", unitFreeSlotsWarningThreshold);
        fields.Required("counterLabel", counterLabel);
    }

    void OnCreate() override {
        auto& counter = Services::BattleTracker().PlayerResourceTracker().UnitsCounter();
        counter.OnValueChanged.Add(this, &UnitsCountInBattle::Show);
        // The counter holds a pair, the active units first and their limit second, in the order
        // that Show takes them.
        Show(counter.Value1(), counter.Value2());
    }

    void Show(int active, int limit) {
        counterLabel->SetText(Format("{0}/{1}", active, limit));
        // With a threshold of 5 and a limit of 30, the warning comes on at 25 active units and is
        // off at 24. A count above the limit gives a negative difference, which warns as well.
        unitsCountWarningIndicator->SetActive(limit - active <= unitFreeSlotsWarningThreshold);
    }
};

// The battle's own clock has the plain name.
VORLEN_COMPONENT_NAMED(BattleTimer, "HudBattleTimer");
VORLEN_COMPONENT(UnitsCountInBattle);

}  // namespace

}  // namespace Vorlen::UI
