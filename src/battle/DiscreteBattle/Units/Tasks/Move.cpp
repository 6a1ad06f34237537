#include "battle/DiscreteBattle/Units/Tasks/Move.h"

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/Units/Skills/BaseAttack.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"
#include "core/Interfaces/IBattleNavigation.h"

namespace Vorlen::Battle {

void Move::Init(int startTick, int moveTicksPer2Cells, Vector3Int currentPosition, Vector3Int destination,
                BaseAttack* attack, bool allowBaseAttackWhileMoving) {
    const float length = (destination - currentPosition).Magnitude();
    BaseTask::Init(startTick, std::max(1, FloorToInt(length * static_cast<float>(moveTicksPer2Cells)) >> 1));
    // Only a step that follows one cut short is drawn from where the view stands, and that holds until the step ends.
    if (wasInterrupted) visualStartPosition = Owner().ScenePosition();
    oldPosition = currentPosition;
    newPosition = destination;
    baseAttack = allowBaseAttackWhileMoving ? attack : nullptr;
}

void Move::ProcessStart() {
    // The unit stands on the new cell just long enough to push others off it; the first tick takes it back.
    if (!Owner().positionFrozen) Owner().StandBriefly(newPosition);
    Owner().Navigation().PushOccupants(&Owner(), false, 0);
    if (newPosition != oldPosition) Owner().SetLookTarget(newPosition);
    OnStart.Raise(newPosition - oldPosition, newPosition);
}

void Move::ProcessTick(int tickNumber) {
    if (!Owner().positionFrozen) {
        const int percent = (tickNumber - StartTick()) * 100 / (EndTick() - StartTick());
        Owner().SetPosition(Vector3IntUtil::Lerp(oldPosition, newPosition, percent));
    }
    if (baseAttack) FireIfReady(tickNumber);
}

void Move::FireIfReady(int tickNumber) {
    if (tickNumber < baseAttack->LastFireTick() + baseAttack->skillCooldownTicks) return;
    UnitShell* target = Owner().GetUnitToAggro();
    if (target && BattleHelper::CloseEnoughToAttackAndCanSee(Owner(), *target, baseAttack->MaxRange())) {
        baseAttack->Fire(*target, target->Cell(), true, true, tickNumber);
    }
}

void Move::ProcessRealTime(float battleTime) {
    if (Owner().positionFrozen) return;
    const Vector3 from = wasInterrupted ? visualStartPosition : oldPosition.ToVector3();
    Owner().ShowAt(Lerp(from, newPosition.ToVector3(), Owner().Progress(StartTick(), EndTick(), battleTime)));
}

void Move::ProcessEnd() {
    if (Owner().positionFrozen) return;
    Owner().ShowAt(newPosition.ToVector3());
    wasInterrupted = false;
}

}  // namespace Vorlen::Battle
