#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// The base of elements that play an animation when something happens, and keep their window open for it.
class AnimationTriggerBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets the trigger of the animator on its object, after the start delay.
    void PlayAnimation();

private:
    std::string triggerToFire;
    float startDelay = 0;
    float closeWindowDelay = 0;
};

}  // namespace Vorlen::UI
