#pragma once

#include "battle/DiscreteBattle/Units/Tasks/BaseTask.h"
#include "engine/base/Event.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

class BaseAttack;

/// One step along a path, firing on the way if the unit can.
class Move final : public BaseTask {
public:
    using BaseTask::BaseTask;

    /// With the step and the cell where it ends. Raised and watched on the battle's thread alone.
    Event<Vector3Int, Vector3Int> OnStart{Threads::One};

    void Init(int startTick, int moveTicksPer2Cells, Vector3Int currentPosition, Vector3Int destination,
              BaseAttack* attack, bool allowBaseAttackWhileMoving);

    void ProcessStart() override;
    void ProcessTick(int tickNumber) override;
    void ProcessRealTime(float battleTime) override;
    void ProcessUnexpectedEnd() override { wasInterrupted = true; }
    void ProcessEnd() override;

private:
    void FireIfReady(int tickNumber);

    Vector3Int oldPosition;
    Vector3Int newPosition;
    BaseAttack* baseAttack = nullptr;
    Vector3 visualStartPosition;
    bool wasInterrupted = false;
};

}  // namespace Vorlen::Battle
