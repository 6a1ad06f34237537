#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

/// How a number looks while it counts; the curves run over its progress, from 0 to 1.
struct CounterAnimation {
    struct State {
        Color color;
        float scale = 1;
        float rotation = 0;
    };

    float duration = 1;
    Curve scaleAnimation;
    Curve rotationAnimation;
    Gradient colorAnimation;

    State GetState(float progress) const;
    void Describe(Fields& fields);
};

/// A number that counts up or down to a new value, in real time.
class CounterAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the value at once.
    void Init(double value);
    /// Counts on from the value that is shown now.
    void Animate(double value);
    void Stop();

    float GetCurrentProgress() const;
    double GetCurrentValue() const { return fromValue + (toValue - fromValue) * GetCurrentProgress(); }

private:
    void OnUpdate() override;

    void SetVisual(double value, const CounterAnimation::State& state);

    Handle<Text> counterText;
    std::shared_ptr<const CounterAnimation> increaseAnimation;
    std::shared_ptr<const CounterAnimation> decreaseAnimation;
    Handle<SceneObject> increaseVFX;
    Handle<SceneObject> decreaseVFX;

    const CounterAnimation* currentAnimation = nullptr;
    double fromValue = 0;
    double toValue = 0;
    double fromTime = 0;
};

}  // namespace Vorlen::UI
