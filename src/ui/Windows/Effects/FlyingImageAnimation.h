#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/render/ParticleSystem.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A picture that flies in an arc from one point of the screen to another, with a burst at each end.
class FlyingImageAnimation final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    /// The points are in pixels, and `callback` runs on arrival. Both calls are ignored during a flight.
    void Show(Vector3 startPoint, Vector3 targetPoint, std::shared_ptr<const Sprite> sprite,
              std::function<void()> callback);
    void Hide();

private:
    void OnDisable() override { isFlying = false; }
    Routine Fly(Vector3 start, Vector3 target, std::function<void()> callback);

    Handle<ParticleSystem> startFx;
    Handle<ParticleSystem> finishFx;
    Handle<Image> flyingImage;
    Curve heightCurve;  ///< In units of the canvas.
    Curve easingCurve;
    Curve scaleCurve;
    Gradient gradient;
    float startDelay = 1;
    float duration = 3;

    bool isFlying = false;
};

}  // namespace Vorlen::UI
