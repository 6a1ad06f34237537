/*
 * Holds two poses and two numbers, the blend reached and the blend wanted, so that showing and
 * hiding just change the goal and can turn back midway.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Blends an image between a hidden and a visible pose.
class MaxAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { goalState = 1; }
    void Hide() { goalState = 0; }

private:
    struct AnimateState {
        Color color;
        Vector3 scale{1};
        Vector3 position;
        float rotation = 0;

        void Describe(Fields& fields);
    };

    void OnUpdate() override;

    float animationSpeed = 1;
    AnimateState visibleState;
    AnimateState hiddenState;

    // Both start equal, so the hidden pose is not written to the object until a Show has set the
    // blend moving.
    float currentState = 0;
    float goalState = 0;
};

}  // namespace Vorlen::UI
