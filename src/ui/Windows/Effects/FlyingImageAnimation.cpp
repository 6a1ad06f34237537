/*
 * Plays one flight at a time: Show prepares the picture and starts Fly, which waits, moves the
 * picture along its curves, sets off the finish burst and runs the callback. isFlying guards the
 * whole run, and disabling the object clears it.
 */
#include "ui/Windows/Effects/FlyingImageAnimation.h"

#include "ui/Helpers/Tween.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(FlyingImageAnimation);

void FlyingImageAnimation::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("startFx", startFx);
    fields.Required("finishFx", finishFx);
    fields.Required("flyingImage", flyingImage);
    fields.Add("heightCurve", heightCurve);
    fields.Required("easingCurve", easingCurve);
    fields.Required("scaleCurve", scaleCurve);
    fields.Add("gradient", gradient);
    fields.Add("startDelay", startDelay);
    fields.Add("duration", duration);
}

void FlyingImageAnimation::Show(Vector3 startPoint, Vector3 targetPoint, std::shared_ptr<const Sprite> sprite,
                                std::function<void()> callback) {
    if (isFlying) return;
    flyingImage->SetSprite(std::move(sprite));
    GetObject().SetActive(true);
    Hide();
    // Hide had to come before this, as it does nothing once isFlying is set. Under an inactive
    // parent the object stays inactive, so no flight starts and the callback is not run.
    isFlying = GetObject().ActiveInHierarchy();
    if (isFlying) StartRoutine(Fly(startPoint, targetPoint, std::move(callback)));
}

void FlyingImageAnimation::Hide() {
    if (isFlying) return;
    flyingImage->GetObject().SetActive(false);
    startFx->GetObject().SetActive(false);
    finishFx->GetObject().SetActive(false);
}

Routine FlyingImageAnimation::Fly(Vector3 start, Vector3 target, std::function<void()> callback) {
    co_await WaitRealSeconds(startDelay);
    SceneObject& image = flyingImage->GetObject();
    image.SetActive(true);
    startFx->GetObject().SetPosition(start);
    startFx->GetObject().SetActive(true);

    co_await Tween(duration, [&](float time) {
        // The world scale turns canvas units into pixels: a curve value of 100 at scale 2 lifts
        // the picture by 200.
        const float height = heightCurve.Evaluate(time) * GetObject().WorldScale().y;
        image.SetPosition(Lerp(start, target, easingCurve.Evaluate(time)) + Axis::Up * height);
        image.SetLocalScale(Vector3(scaleCurve.Evaluate(time)));
        flyingImage->SetColor(gradient.Evaluate(time));
    });

    finishFx->GetObject().SetPosition(target);
    finishFx->GetObject().SetActive(true);
    if (callback) callback();
    co_await WaitRealSeconds(finishFx->Duration());
    // Cleared after the finish burst, so a Show called from within the callback is still ignored.
    isFlying = false;
}

}  // namespace Vorlen::UI
