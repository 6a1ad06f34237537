/*
 * Moves one progress value toward a goal of 0 or 1 and blends a window's alpha and scale from it.
 * A command sets the goal, enables the component and hands out a promise. The update then steps
 * the value until it equals the goal, disables the component and resolves that promise.
 */
#include "ui/Helpers/WindowAnimator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GetOrAddComponent.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(WindowAnimator);

namespace {

// Progress per second of unscaled time: a full run from 0 to 1 takes about 1 / 7.5 = 0.13 s,
// whatever the time scale.
constexpr float AnimationSpeed = 7.5f;

}  // namespace

void WindowAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("animateScale", animateScale);
    fields.Add("animateAlpha", animateAlpha);
    fields.Add("visibleState", visibleState);
    fields.Add("hiddenState", hiddenState);
}

void WindowAnimator::State::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("scale", scale);
}

IPromise<> WindowAnimator::MoveTo(float goal) {
    goalState = goal;
    SetEnabled(true);
    const auto completed = Deferred<>::GetFromPool();
    if (const auto interrupted = std::exchange(onCompleteDeferred, completed)) {
        interrupted.Reject("Animation interrupted by another command");
    }
    return completed;
}

void WindowAnimator::OnUpdate() {
    if (currentState != goalState) {
        currentState = MoveTowards(currentState, goalState, static_cast<float>(Time::UnscaledDelta()) * AnimationSpeed);
        ApplyState();
        return;
    }
    // Disabled before resolving, so a handler that starts another move leaves the component
    // enabled.
    SetEnabled(false);
    if (const auto completed = std::exchange(onCompleteDeferred, {})) completed.Resolve();
}

void WindowAnimator::ApplyState() {
    CanvasGroup& group = GetOrAddComponent<CanvasGroup>(GetObject());
    if (animateAlpha) group.SetAlpha(Lerp(hiddenState.alpha, visibleState.alpha, currentState));
    if (animateScale) GetObject().SetLocalScale(Vector3(Lerp(hiddenState.scale, visibleState.scale, currentState)));
}

}  // namespace Vorlen::UI
