/*
 * Runs the state table. When enabled, it collects the channels once, subscribes to the world's
 * update and enters the first state. Each step then advances the clocks, takes at most one
 * transition and applies the current state to all channels. `Enter` has to come before `Apply`,
 * because it sets the length, time and blend that `Apply` works from.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("states", states);
    fields.Add("transitions", transitions);
    fields.Add("unscaledTime", unscaledTime);
}

std::string_view Animator::CurrentState() const {
    return states.empty() ? std::string_view() : states[state].name;
}

void Animator::OnEnable() {
    if (states.empty()) return;
    // Kept when disabled, so the neutral values remain those seen at the first enabling.
    if (channels.empty()) channels = AnimationChannel::Collect(states);
    stepping = World::Current().OnUpdated.Add(this, &Animator::Step);
    // A blend length of 0 makes the first pose appear at once.
    Enter(0, 0);
    Apply();
}

void Animator::OnDisable() {
    stepping.Cancel();
    triggers.clear();
    parameters.clear();
    state = 0;
    // `Rest` leaves the active flag alone, so disabling does not switch targets on or off.
    for (AnimationChannel& channel : channels) channel.Rest();
}

void Animator::Step() {
    if (!IsActiveAndEnabled()) return;
    const double delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Time runs at the state's speed, while the blend below keeps to the clock's own seconds. A
    // speed parameter that was set to 0 halts the state; one that was not set counts as 1.
    time += delta * states[state].speed * Parameter(states[state].speedParameter, 1);
    blendTime += static_cast<float>(delta);

    const auto taken = std::ranges::find_if(transitions, [this](const auto& each) { return CanTake(each); });
    if (taken != transitions.end() && !states[state].terminal) Take(*taken);
    Apply();
}

bool Animator::CanTake(const AnimationTransition& transition) const {
    const bool triggered = !transition.trigger.empty();
    // Without a trigger, a transition from any state must lead elsewhere, or it would restart its
    // own state at every step while its condition holds.
    const bool applies =
        transition.from.empty() ? triggered || transition.to != CurrentState() : transition.from == CurrentState();
    return applies && (!triggered || triggers.contains(transition.trigger)) &&
           (transition.when.empty() || Parameter(transition.when, 0) > 0) && Parameter(transition.unless, 0) <= 0 &&
           time >= transition.exitTime * stateLength;
}

void Animator::Take(const AnimationTransition& transition) {
    // Uses up this transition's trigger alone; others stay set for later steps.
    triggers.erase(transition.trigger);
    const auto next = std::ranges::find(states, transition.to, &AnimationState::name);
    if (next == states.end())
        return Log::Error("'{0}' has no animation state '{1}'", GetObject().Path(), transition.to);
    Enter(next - states.begin(), transition.blend);
}

void Animator::Enter(size_t index, float blend) {
    state = index;
    stateLength = states[state].Length();
    // An offset of 0.25 in a state of 0.6 seconds starts at 0.15.
    time = Parameter(states[state].offsetParameter, 0) * stateLength;
    blendTime = 0;
    blendLength = blend;
    // Blends start from the value last written, so a transition in the middle of another blend
    // does not jump.
    for (AnimationChannel& channel : channels) channel.BeginBlend();
}

void Animator::Apply() {
    // The test for length keeps `fmod` from dividing by 0, which would give NaN.
    const auto at = static_cast<float>(states[state].loop && stateLength > 0 ? std::fmod(time, stateLength) : time);
    // 0.025 seconds into a blend of 0.1 gives 0.25. A blend length of 0 goes straight to 1 without
    // dividing.
    const float blendShare = blendTime < blendLength ? blendTime / blendLength : 1;
    for (AnimationChannel& channel : channels) channel.Apply(state, at, blendShare);
}

float Animator::Parameter(const std::string& name, float unset) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : unset;
}

}  // namespace Vorlen::inline Engine
