#include "battle/DiscreteBattle/Units/Tasks/Jump.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

void Jump::Init(int startTick, int duration, Vector3Int destination, const Curve* easing, const Curve* height) {
    BaseTask::Init(startTick, duration);
    landingPoint = destination;
    startPoint = Owner().ScenePosition();
    easingCurve = easing;
    heightCurve = height;
}

void Jump::ProcessRealTime(float battleTime) {
    float progress = Owner().Progress(StartTick(), EndTick(), battleTime);
    if (easingCurve) progress = easingCurve->Evaluate(progress);
    Vector3 point = Lerp(startPoint, landingPoint.ToVector3(), progress);
    if (heightCurve) point.y = heightCurve->Evaluate(progress);
    Owner().ShowAt(point);
}

void Jump::ProcessEnd() {
    Owner().SetPosition(landingPoint);
    // The last frame of the flight came before this tick, and a stunned unit would hang where that frame left it.
    Owner().ShowAt(landingPoint.ToVector3());
    OnEnd.Raise();
}

}  // namespace Vorlen::Battle
