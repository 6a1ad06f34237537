#pragma once

#include <map>
#include <set>

#include "engine/animation/AnimationChannel.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// A small state table over keyed properties of objects, for models and for the canvas alike. It plays its first state
/// when enabled, and forgets its state and parameters when disabled.
///
///     Animator:
///       states:
///         - {name: Idle}
///         - name: Run
///           loop: true
///           tracks: [{target: Leg, rotation: [[0, [-30, 0, 0]], [0.3, [30, 0, 0], Smooth], [0.6, [-30, 0, 0],
///           Smooth]]}]
///       transitions:
///         - {from: Idle, to: Run, when: Moving, blend: 0.1}
///         - {from: Run, to: Idle, unless: Moving, blend: 0.1}
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }

    /// The name of the state that is playing.
    std::string_view CurrentState() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    bool CanTake(const AnimationTransition& transition) const;
    void Take(const AnimationTransition& transition);
    void Enter(size_t index, float blend);
    void Apply();
    float Parameter(const std::string& name, float unset) const;

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    bool unscaledTime = false;

    std::vector<AnimationChannel> channels;
    std::set<std::string> triggers;
    std::map<std::string, float> parameters;
    Subscription stepping;
    size_t state = 0;
    float stateLength = 0;
    double time = 0;
    float blendLength = 0;
    float blendTime = 0;
};

}  // namespace Vorlen::inline Engine
