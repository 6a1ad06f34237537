#pragma once

#include "battle/DiscreteBattle/Units/Tasks/BaseTask.h"
#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

/// Being thrown to another cell. The unit keeps its old cell until it lands.
class Jump final : public BaseTask {
public:
    using BaseTask::BaseTask;

    // Raised and watched on the battle's thread alone.
    Event<> OnStart{Threads::One};
    Event<> OnEnd{Threads::One};

    /// The curves are optional, and must outlast the jump.
    void Init(int startTick, int duration, Vector3Int destination, const Curve* easing, const Curve* height);

    void ProcessStart() override { OnStart.Raise(); }
    void ProcessRealTime(float battleTime) override;
    void ProcessUnexpectedEnd() override { ProcessEnd(); }
    void ProcessEnd() override;

private:
    Vector3Int landingPoint;
    Vector3 startPoint;
    const Curve* easingCurve = nullptr;
    const Curve* heightCurve = nullptr;
};

}  // namespace Vorlen::Battle
