/*
 * Derives the shown number from a start value, a target and the real time since the start, and
 * redraws it in each update while an animation is set. Whether the target lies above or below the
 * current value decides which animation and effect run. Without an animation the progress counts
 * as 1, so the current value is the target, and a stopped counter can serve as the start of the
 * next count.
 */
#include "ui/Helpers/CounterAnimator.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "engine/scene/Assets.h"

namespace Vorlen::UI {

VORLEN_ASSET(CounterAnimation);
VORLEN_COMPONENT(CounterAnimator);

CounterAnimation::State CounterAnimation::GetState(float progress) const {
    return {colorAnimation.Evaluate(progress), scaleAnimation.Evaluate(progress), rotationAnimation.Evaluate(progress)};
}

void CounterAnimation::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Required("scaleAnimation", scaleAnimation);
    fields.Add("rotationAnimation", rotationAnimation);
    fields.Add("colorAnimation", colorAnimation);
}

void CounterAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("counterText", counterText);
    fields.Required("increaseAnimation", increaseAnimation);
    fields.Required("decreaseAnimation", decreaseAnimation);
    fields.Add("increaseVFX", increaseVFX);
    fields.Add("decreaseVFX", decreaseVFX);
}

void CounterAnimator::Init(double value) {
    toValue = value;
    Stop();
}

void CounterAnimator::Animate(double value) {
    // Read before toValue changes, since the current value is computed from it. Half way from 0 to
    // 100, Animate(20) starts at 50 and counts down.
    fromValue = GetCurrentValue();
    toValue = value;
    if (toValue == fromValue) return Stop();

    const bool increases = toValue > fromValue;
    currentAnimation = (increases ? increaseAnimation : decreaseAnimation).get();
    fromTime = Time::Real();
    if (const auto& effect = increases ? increaseVFX : decreaseVFX) effect->SetActive(true);
}

void CounterAnimator::Stop() {
    currentAnimation = nullptr;
    if (increaseVFX) increaseVFX->SetActive(false);
    if (decreaseVFX) decreaseVFX->SetActive(false);
    // The default state puts the scale back to 1 and the rotation to 0, whatever the curves ended
    // on.
    SetVisual(toValue, {});
}

float CounterAnimator::GetCurrentProgress() const {
    const auto elapsed = static_cast<float>(Time::Real() - fromTime);
    // A duration of 0 yields 1 as well, since the comparison fails before the division.
    return currentAnimation && elapsed < currentAnimation->duration ? elapsed / currentAnimation->duration : 1;
}

void CounterAnimator::OnUpdate() {
    if (!currentAnimation) return;
    const float progress = GetCurrentProgress();
    // Stopping writes the target itself instead of a value just short of it, and switches the
    // effects off.
    if (progress > 0.999f) return Stop();
    SetVisual(GetCurrentValue(), currentAnimation->GetState(progress));
}

void CounterAnimator::SetVisual(double value, const CounterAnimation::State& state) {
    // The cast drops the fraction, so 99.9 on the way to 100 shows as 99.
    counterText->SetText(NumbersUtil::FormatUINumber(static_cast<int64_t>(value)));
    counterText->SetColor(state.color);
    counterText->GetObject().SetLocalScale(Vector3(state.scale));
    counterText->GetObject().SetLocalRotation(Rotation::AngleAxis(state.rotation, Axis::Forward));
}

}  // namespace Vorlen::UI
