#include <limits>

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Covers/Cover.h"
#include "battle/DiscreteBattle/Covers/CoversTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/GridNavigator.h"
#include "battle/DiscreteBattle/Units/Skills/BaseAttack.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/DiscreteBattle/Units/UnitSpots.h"
#include "core/Helpers/Vector3IntUtil.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

BaseTask& UnitShell::MakeDecision(int tickNumber) {
    // A building decides every tick, and mostly finds nobody near, tick after tick.
    if (StaysIdle(tickNumber)) {
        idleDecision.tick = tickNumber;
        aggroState.Set(false);
        return Wait(tickNumber);
    }
    BaseTask* task = FollowOrders(tickNumber);
    if (!task) task = LeaveSharedCell(tickNumber);
    if (task) return *task;
    const uint64_t visits = battleTracker->Spots().Visits();
    task = UseSkill(tickNumber);
    if (!task) task = UseCover(tickNumber);
    if (!task) task = Approach(tickNumber);
    if (task) return *task;
    NoteIdle(tickNumber, visits);
    return Wait(tickNumber);
}

inline bool UnitShell::MayStayIdle() const {
    // Without these, the searches' filters and reaches are those of the unit's side, cell and record alone. Its
    // health, buffs and other effects are read only of a target.
    const UnitSpots& spots = battleTracker->Spots();
    return !enemyWeLockedOn && !lastAggroFound && !HasEffect(EffectOverTimeType::FriendlyFire) &&
           !HasEffect(EffectOverTimeType::TargetPriority) && !HasEffect(EffectOverTimeType::OverrideMaxAtttackRange) &&
           spots.NoneMasked() && !spots.MayHoldBuilding(EnemyFaction());
}

bool UnitShell::StaysIdle(int tickNumber) const {
    // A decision on the very next tick: no task came between, and no skill came off its cooldown. With no order and
    // no path, the orders and the shared cell give no task.
    return idleDecision.tick == tickNumber - 1 && tickNumber < idleDecision.until && idleDecision.side == faction &&
           idleDecision.cell == Cell() && !groupUpPoint && !highPriorityGoToOrder &&
           retreatingState.Value() == Data::RetreatState::NoRetreat && !gridNavigator->HasNextPoint() &&
           MayStayIdle() && battleTracker->Spots().StaysQuiet(idleDecision.area);
}

void UnitShell::NoteIdle(int tickNumber, uint64_t visitsBefore) {
    // A unit that stays and takes no cover asks no more than whether it has a target, all its life. Every search that
    // read no unit was answered by its vacancy, which held; the aggro search is always made.
    const UnitSpots& spots = battleTracker->Spots();
    if (IsMovable() || stats->coverUseAllowed || spots.Visits() != visitsBefore || !MayStayIdle()) return;
    IdleDecision noted{.tick = tickNumber, .until = std::numeric_limits<int>::max(), .side = faction, .cell = Cell()};
    UnitSpots::Blocks blocks = aggroVacancy.blocks;
    uint8_t sides = aggroVacancy.filter.sides;
    for (const SkillHolder& holder : mySkills) {
        if (tickNumber < holder.unlockTick) {
            noted.until = std::min(noted.until, holder.unlockTick);
            continue;
        }
        const UnitSpots::Vacancy* near = holder.skillInstance->NearVacancy();
        if (!near) return;
        blocks.Take(near->blocks);
        sides |= near->filter.sides;
    }
    noted.area = spots.Watch(blocks, sides);
    idleDecision = noted;
}

BaseTask* UnitShell::FollowOrders(int tickNumber) {
    const auto orWait = [&](BaseTask* task) { return task ? task : &Wait(tickNumber); };

    if (groupUpPoint) {
        BaseAttack* attack = IsBaseAttackOnCooldown(tickNumber) ? nullptr : baseAttack;
        return orWait(GenerateMoveTask(tickNumber, groupUpPoint, true, attack));
    }
    if (retreatingState.Value() == Data::RetreatState::RetreatMoving) {
        return orWait(GenerateMoveTask(tickNumber, std::nullopt, false, nullptr));
    }
    if (retreatingState.Value() == Data::RetreatState::RetreatStanding) return &Wait(tickNumber);
    if (!highPriorityGoToOrder) return nullptr;

    BaseTask* task = GenerateMoveTask(tickNumber, highPriorityGoToOrder, true, nullptr);
    if (task != &moveTask) highPriorityGoToOrder.reset();
    return task;
}

BaseTask* UnitShell::LeaveSharedCell(int tickNumber) {
    if (!gridNavigator->HasNextPoint() || navigation->GetOtherOccupantsCount(Cell(), this, true) == 0) return nullptr;
    const Vector3Int point = gridNavigator->GetNextPoint();
    if (!navigation->IsWalkable(point, false)) return nullptr;
    return &StepTo(tickNumber, point, stats->moveTicksPer2Cells, baseAttack);
}

BaseTask* UnitShell::UseSkill(int tickNumber) {
    // The skills that find no target turn on the obstacle in the way, which stays the same while they are tried: a
    // skill that fails to prepare moves nobody. Only a building of the enemy's can be one, and the first skill without
    // a target asks whether one stands.
    std::optional<UnitShell*> obstacle;
    // No search starts another try, and a skill's candidates are read no more once it is prepared: one list, kept for
    // good, serves every try, with no room to borrow and give back for each skill.
    static thread_local UnitList candidates = [] {
        UnitList room;
        room.reserve(UNITS_CACHE_CAPACITY);
        return room;
    }();
    for (auto holder = mySkills.rbegin(); holder != mySkills.rend(); ++holder) {
        if (tickNumber < holder->unlockTick) continue;
        BaseSkill& skill = *holder->skillInstance;

        candidates.clear();
        GetTargetsForSkill(skill, candidates);
        UnitShell* target = candidates.empty() ? nullptr : candidates.front();
        if (!target) {
            if (!obstacle) {
                obstacle = battleTracker->Spots().MayHoldBuilding(EnemyFaction())
                               ? gridNavigator->GetDestroyableObstaclesThatBlocksTheWay()
                               : nullptr;
            }
            target = *obstacle;
        }
        if (!target || !skillWrapper.Prepare(tickNumber, skill, *target)) continue;

        holder->unlockTick = tickNumber + skill.skillCooldownTicks;
        if (skill.lockOnTarget) enemyWeLockedOn = target;
        return &skillWrapper;
    }
    return nullptr;
}

BaseTask* UnitShell::UseCover(int tickNumber) {
    if (!stats->coverUseAllowed) return nullptr;
    if (!occupedCoverSlot && !IsBaseAttackOnCooldown(tickNumber)) {
        Cover* cover = battleTracker->Covers().GetClosestAvailableCover(Cell(), faction);
        if (cover) occupedCoverSlot = cover->TakeSlot(*this);
    }
    if (!occupedCoverSlot) return nullptr;

    const Vector3Int slotCell = occupedCoverSlot->Position();
    if (BaseTask* task = GenerateMoveTask(tickNumber, slotCell, true, baseAttack)) return task;
    lookTarget = slotCell;
    OnCoverUsed.Raise(slotCell, occupedCoverSlot->Rotation());
    return &Wait(tickNumber);
}

BaseTask* UnitShell::Approach(int tickNumber) {
    UnitShell* target = enemyWeLockedOn;
    const bool locked = target && target->IsLiving() && target->GetVisibilityMask() == GetVisibilityMask();
    // A unit that stays this turn needs to know no more than whether it has a target. What the aggro state's change
    // sets off cannot make it move: its kind and its cooldown stay.
    if (!IsMovable() || (IsBaseAttackOnCooldown(tickNumber) && stats->stopMovingOnSkillUse)) {
        aggroState.Set(locked || battleTracker->HasUnitToAggro(*this));
        return nullptr;
    }
    if (!locked) target = GetUnitToAggro();
    aggroState.Set(target != nullptr);
    if (!target) return GenerateMoveTask(tickNumber, std::nullopt, false, baseAttack);
    return GenerateMoveTask(tickNumber, target->Cell(), BattleHelper::CanSee(*this, *target), baseAttack);
}

BaseTask* UnitShell::GenerateMoveTask(int tickNumber, std::optional<Vector3Int> destination, bool ignorePathFinder,
                                      BaseAttack* baseAttackSkill) {
    if (!IsMovable()) return nullptr;
    if (destination == Cell()) return groupUpPoint == destination ? &Wait(tickNumber) : nullptr;

    gridNavigator->MakePath(destination, ignorePathFinder);
    if (!gridNavigator->HasNextPoint()) {
        // A unit at the end of its flow field has arrived, and has lost no way.
        const bool arrived = !destination && gridNavigator->StandsAtFlowFieldGoal();
        if (!arrived && retreatingState.Value() != Data::RetreatState::RetreatMoving) {
            Log::Error("{0} failed to make path from {1} to {2} (Node: {3})", GetName(), Cell(),
                       destination ? destination->ToString() : "",
                       destination ? navigation->GetDetailsAtPosition(*destination) : "TheGrandGoalNode");
        }
        return &Wait(tickNumber);
    }

    if (gridNavigator->Has2PointsInSameDirection(Cell())) gridNavigator->SkipNextPoint();
    const Vector3Int point = gridNavigator->GetNextPoint();
    const bool busy = navigation->GetOtherOccupantsCount(point, this, false) > 0;
    const int ticks = stats->moveTicksPer2Cells + (busy ? settings->additionalMoveTicksWhenCellIsBusy : 0);
    return &StepTo(tickNumber, point, ticks, baseAttackSkill);
}

BaseTask& UnitShell::StepTo(int tickNumber, Vector3Int point, int ticksPer2Cells, BaseAttack* baseAttackSkill) {
    moveTask.Init(tickNumber, GetMoveTicksPer2Cells(ticksPer2Cells), Cell(), point, baseAttackSkill,
                  stats->allowBaseAttackWhileMoving);
    return moveTask;
}

BaseTask& UnitShell::Wait(int tickNumber) {
    idleTask.Init(tickNumber, 1);
    return idleTask;
}

bool UnitShell::IsBaseAttackOnCooldown(int tickNumber) const {
    return mySkills.empty() || tickNumber < mySkills.front().unlockTick;
}

int UnitShell::GetMoveTicksPer2Cells(int baseValue) const {
    if (const auto ticks = EffectValue(EffectOverTimeType::OverrideMoveTicksPer2Cells)) return *ticks;
    return BuffParams::CalculateBuff(baseValue, addBuffParams.moveTicksPer2Cells, multBuffParams.moveTicksPer2Cells);
}

UnitShell* UnitShell::GetUnitToAggro() {
    return battleTracker->GetUnitToAggro(*this);
}

void UnitShell::GetTargetsForSkill(BaseSkill& skill, UnitList& toFill) {
    if (enemyWeLockedOn && enemyWeLockedOn->IsAvailableForAggro()) {
        if (enemyWeLockedOn->GetVisibilityMask() == GetVisibilityMask()) toFill.push_back(enemyWeLockedOn);
        return skill.FindSuitableTarget(*this, toFill);
    }
    const auto priority = UnitFilters::PriorityGroup(*this);
    SpotFilter filter{.availableForAggro = true, .except = this};
    filter.AddGroup(priority.get());
    // Where nobody has a mask, the visibility test keeps everyone, and the filter judges each unit alone: it and the
    // skill's first rules can go first, and the battle's spots drop most units unread.
    std::optional<size_t> settled;
    if (battleTracker->Spots().NoneMasked() && GetVisibilityMask() == 0)
        settled = skill.SelectNear(*this, filter, toFill);
    if (!settled) {
        // The visibility test sees just the units that the filter lets by, as it would after it.
        battleTracker->Spots().Select(filter, toFill);
        UnitFilters::ByVisibilityMask(toFill, *this);
    }
    skill.FindSuitableTarget(*this, toFill, settled.value_or(0));
}

void UnitShell::CancelGroupUp(Vector3Int point) {
    if (groupUpPoint != point) groupUpPoint.reset();
}

void UnitShell::Push(IBattleUnit* pusher, bool interruptCurrentTask, int pushPowerBonus) {
    if (!IsLiving() || stats->pushPower >= pushPowerBonus + pusher->Config().unit.pushPower) return;
    // A building cannot be moved, but its direction is still rolled.
    const Vector3Int destination = Cell() + DirectionAwayFrom(pusher->Position().Value());
    if (!IsMovable() || !navigation->IsWalkable(destination, false)) return;
    if (!interruptCurrentTask) {
        highPriorityGoToOrder = destination;
        return;
    }

    InterruptTask();
    // An interrupted jump lands at once, and may land on the very cell that the push leads to.
    BaseTask* step = GenerateMoveTask(Now(), destination, true, nullptr);
    currentTask = step ? step : &Wait(Now());
    currentTask->ProcessStart();
    currentTask->ProcessTick(Now());
}

Vector3Int UnitShell::DirectionAwayFrom(Vector3Int cell) const {
    Vector3Int direction = Vector3IntUtil::ClampToAbs1(Cell() - cell);
    if (direction != Vector3Int{}) return direction;

    direction.x = Randomizer::Roll(Cell(), Randomizer::EventType::RandomPushDirection, -1, 1, 0);
    direction.z = Randomizer::Roll(Cell(), Randomizer::EventType::RandomPushDirection, -1, 1, 1);
    if (direction != Vector3Int{}) return direction;

    if (faction == Factions::Right) return {-1, 0, 0};
    return faction == Factions::Left ? Vector3Int{1, 0, 0} : Vector3Int{0, 0, -1};
}

void UnitShell::JumpTo(Vector3Int point, int durationTicks, const Curve* easing, const Curve* height) {
    InterruptTask();
    jumpTask.Init(Now(), durationTicks, point, easing, height);
    currentTask = &jumpTask;
    jumpTask.ProcessStart();
}

void UnitShell::SetStun(int startTick, int durationTicks, const LinkToVFXEffect& vfxLink) {
    if (Now() < startTick) {
        defferredStun = DeferredStun{startTick, durationTicks, vfxLink};
        return;
    }
    if (!CanBeStunned()) return;
    InterruptTask();
    stunTask.Init(startTick, durationTicks, vfxLink);
    currentTask = &stunTask;
    stunTask.ProcessStart();
}

}  // namespace Vorlen::Battle
