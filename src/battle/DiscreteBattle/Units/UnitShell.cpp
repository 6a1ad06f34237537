#include "battle/DiscreteBattle/Units/UnitShell.h"

#include <cstring>

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Covers/Cover.h"
#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"
#include "battle/DiscreteBattle/Units/GridNavigator.h"
#include "battle/DiscreteBattle/Units/HealthTracker.h"
#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "battle/DiscreteBattle/Units/Skills/BaseAttack.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(UnitShell);

namespace {

/// Room for more than a crowded fight needs, so that no tick allocates.
constexpr size_t UsualDelayedHits = 32;
constexpr size_t UsualEffectChanges = 8;

}  // namespace

void UnitShell::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("viewOffset", viewOffset);
}

void UnitShell::Init(BattleTracker& tracker, std::shared_ptr<const UnitFull> unitFull, Factions side) {
    battleTracker = &tracker;
    navigation = &tracker.Navigation();
    settings = &tracker.Settings();
    faction = side;
    unitFullCfg = std::move(unitFull);
    groups = {};
    stats = &unitFullCfg->unit;
    typeGroup = GetUnitTypeGroup(stats->unitType);
    width = stats->unitWidth;
    ignoresSpawnZone = unitFullCfg->IgnoresSpawnZone();
    delayedDamageList.reserve(UsualDelayedHits);
    expiredEffects.reserve(UsualEffectChanges);
    scheduledEffects.reserve(UsualEffectChanges);

    healthTracker = GetComponent<HealthTracker>();
    gridNavigator = GetComponent<GridNavigator>();
    healthTracker->OnUnitDeath.Add(this, [this] { ScheduleDeath(DeathCause::NoHp); });

    CreateSkills();
    CreatePerks();
    if (stats->coverEnabled) coverComponent = GetObject().AddComponent<Cover>();
    if (IsMovable() && stats->visibilityBlocker)
        Log::Error("Movable unit {0} can't be a visibility blocker!", GetName());
    if (IsMovable() && stats->coverEnabled) Log::Error("Movable unit {0} can't be a cover!", GetName());
    OnInit.Raise();
}

void UnitShell::CreateSkills() {
    for (const Skill* original : unitFullCfg->skills) {
        const auto* battleSkill = dynamic_cast<const BaseSkill*>(original);
        if (!battleSkill) {
            Log::Error("can't handle skill of type {0} on unit {1}. Skill: {2}", original->ComponentName(),
                       unitFullCfg->link.LinkedObjectId(), original->GetObject().Name());
            continue;
        }
        BaseSkill& skill = InstantiateWithRules(*battleSkill, GetObject());
        skill.Init(*battleTracker, *this);
        mySkills.push_back({&skill});
    }
    if (!mySkills.empty()) baseAttack = dynamic_cast<BaseAttack*>(mySkills.front().skillInstance);
}

void UnitShell::CreatePerks() {
    for (const Perk* original : unitFullCfg->perks) {
        const auto* battlePerk = dynamic_cast<const BasePerk*>(original);
        if (!battlePerk) {
            Log::Error("can't handle skill of type {0}", original->ComponentName());
            continue;
        }
        BasePerk& perk = InstantiateWithRules(*battlePerk, GetObject());
        perk.Init(*battleTracker, *this);
        myPerks.push_back(&perk);
    }
}

void UnitShell::SetUp(Vector3Int cell, Vector3Cm offsetOfView, Quaternion rotation) {
    RemoveAllListeners();
    healthTracker->Init(stats->health);
    SetFacing(rotation);
    // The sums come from the buffs of the previous life, and hold until the first change of buffs in this one.
    RecalculateBuffs();
    ShowAt(cell.ToVector3());
    gridNavigator->Init(*this);
    ForgetPreviousLife();

    if (coverComponent) coverComponent->Init(*battleTracker, *this, cell);
    for (SkillHolder& holder : mySkills) {
        holder.skillInstance->Init(*battleTracker, *this);
        holder.unlockTick = 0;
    }
    for (BasePerk* perk : myPerks) perk->Init(*battleTracker, *this);

    // This can already end the new life: a kamikaze placed beside the main target goes off at once.
    SetPosition(cell);
    OnSetUp.Raise(offsetOfView);
}

void UnitShell::RemoveAllListeners() {
    OnDamaged.Clear();
    OnDamagedRaw.Clear();
    OnDeathEnergyGenerated.Clear();
    aggroState.Reset();
    aliveState.Reset();
    movingState.Reset();
    position.Reset();
    offGrid = !navigation->IsPositionIsOnGrid(Cell());
    retreatingState.Reset();
}

void UnitShell::ForgetPreviousLife() {
    enemyWeLockedOn = nullptr;
    lastAggroFound = nullptr;
    occupedCoverSlot = nullptr;
    groupUpPoint.reset();
    highPriorityGoToOrder.reset();
    currentTask = nullptr;
    idleDecision = {};
    lookTarget = {};
    effectAutoId = 0;
    buffs.Clear();
    buffSumsCurrent = false;
    activeEffects.Clear();
    effectCounts.fill(0);
    expiredEffects.clear();
    delayedDamageList.clear();
    defferredStun.reset();
    scheduledDeath.reset();
}

void UnitShell::SetFacing(Quaternion rotation) {
    GetObject().SetWorldRotation(rotation);
    // A side's units mostly come back facing as in their last life, and the same bits give the same yaw.
    if (std::memcmp(&rotation, &facing, sizeof(Quaternion)) == 0) return;
    facing = rotation;
    // A quarter turn is not exact as a quaternion; to the nearest hundredth of a degree it is.
    yaw = static_cast<float>(RoundToInt(Rotation::ToEuler(rotation).y * 100)) / 100;
    forward = Vector3(SinDegrees(yaw), 0, CosDegrees(yaw));
}

/// Any call into a task can replace it, so `currentTask` is read afresh each time. Inline in the tick, its only caller.
inline void UnitShell::ProcessTask(int tickNumber) {
    if (currentTask) {
        if (currentTask->EndTick() >= tickNumber) currentTask->ProcessTick(tickNumber);
        if (tickNumber < currentTask->EndTick()) return;
        currentTask->ProcessEnd();
        currentTask = nullptr;
    }
    currentTask = &MakeDecision(tickNumber);
    currentTask->ProcessStart();
    if (!IsLiving()) return;
    currentTask->ProcessTick(tickNumber);
    movingState.Set(currentTask == &moveTask);
}

void UnitShell::ProcessTick(int tickNumber) {
    if (scheduledDeath && scheduledDeath->tick == tickNumber) return Die();
    ProcessDelayedDamage(tickNumber);
    if (!IsLiving()) return;

    if (defferredStun && defferredStun->tick == tickNumber) {
        SetStun(tickNumber, defferredStun->duration, defferredStun->vfxLink);
        defferredStun.reset();
    }
    ProcessBuffs(tickNumber);
    // Most ticks no effect acts or runs out, and the pass is left out, without a call, until one does.
    if (tickNumber >= effectsDueTick) ProcessEffects(tickNumber);
    if (tickNumber % settings->ticksPerSecond == 0) Heal(stats->healthRegenerationPerSecond);
    ProcessTask(tickNumber);
    for (BasePerk* perk : myPerks) perk->ProcessTick(tickNumber);
}

void UnitShell::ProcessRealTime(float battleTime) {
    if (currentTask) currentTask->ProcessRealTime(battleTime);
}

void UnitShell::InterruptTask() {
    if (currentTask) currentTask->ProcessUnexpectedEnd();
    currentTask = nullptr;
}

void UnitShell::ScheduleDeath(DeathCause cause) {
    if (!scheduledDeath) scheduledDeath = Death{Now() + 1, cause};
}

void UnitShell::Die() {
    const DeathCause cause = scheduledDeath->cause;
    InterruptTask();
    if (cause != DeathCause::GameOver) {
        if (stats->killReward > 0) OnDeathEnergyGenerated.Raise(this);
        aliveState.Set(false);
        battleTracker->CountFallen(*this);
        if (occupedCoverSlot) occupedCoverSlot->KickOccupant();
    }
    OnDeath.Raise(cause);
}

void UnitShell::HandleGameOver(Factions winningFaction) {
    ScheduleDeath(DeathCause::GameOver);
    OnGameOver.Raise(winningFaction);
}

void UnitShell::SetFaction(Factions side) {
    faction = side;
    if (spotIndex >= 0) battleTracker->Spots().Refresh(*this);
    OnFactionChanged.Raise(side);
}

int UnitShell::Now() const {
    return battleTracker->CurrentTimerTick();
}

IStatefulEvent<int>& UnitShell::HealthCurrent() {
    return healthTracker->HealthCurrent();
}

IStatefulEvent<int>& UnitShell::HealthMax() {
    return healthTracker->HealthMax();
}

IStatefulEvent<int>& UnitShell::HealthPercent() {
    return healthTracker->HealthPercent();
}

std::vector<BaseSkill*> UnitShell::GetSkillObjects() const {
    std::vector<BaseSkill*> skills;
    for (const SkillHolder& holder : mySkills) skills.push_back(holder.skillInstance);
    return skills;
}

void UnitShell::ChangePosition(Vector3Int newPosition) {
    // A kept cell needs no move of the spots, and the grid is not asked again whether it lies on it. A watcher of the
    // cell may move the unit in turn: the flag is set before they hear of the change, and this call reports on its own
    // cell.
    bool off = offGrid;
    if (newPosition != Cell()) {
        off = offGrid = !navigation->IsPositionIsOnGrid(newPosition);
        position.Set(newPosition);
        if (spotIndex >= 0) battleTracker->Spots().Move(*this);
    }
    if (off) Log::Error("unit {0} now in invalid position {1}", GetName(), newPosition);
}

void UnitShell::StandBriefly(Vector3Int cell) {
    const bool watched = std::ranges::any_of(
        mySkills, [](const SkillHolder& holder) { return holder.skillInstance->WatchesOwnerCell(); });
    if (watched || cell == Cell()) return SetPosition(cell);
    // Unless a skill watches the cell, only the occupancy does. The pushes in between read the unit's cell; where the
    // occupancy still lists the unit, they push it too, and a unit's own push moves nothing. The change back then
    // puts the unit at the end of its cells' lists, as the visit and the change back would, and leaves the spots as
    // they were.
    offGrid = !navigation->IsPositionIsOnGrid(cell);
    position.SetUnheard(cell);
    if (offGrid) Log::Error("unit {0} now in invalid position {1}", GetName(), cell);
}

void UnitShell::Relocate(Vector3Int cell) {
    SetPosition(cell);
    ShowAt(cell.ToVector3());
    ResetCalculatedPath();
}

void UnitShell::ResetCalculatedPath() {
    gridNavigator->ResetPath();
}

Vector3Cm UnitShell::GetPrecisePosition() const {
    return Vector3Cm(Cell()) + viewOffset;
}

std::optional<BattleFieldObstacle> UnitShell::GetBattleFieldObstacle() const {
    const float sizeX = stats->gridObstacleWidth;
    const float sizeZ = stats->gridObstacleDepth;
    if (sizeX <= 0 || sizeZ <= 0) return std::nullopt;
    const Vector3Cm centre = GetPrecisePosition();
    return BattleFieldObstacle{
        .rect = {centre.x.ToMeters() - sizeX / 2, centre.z.ToMeters() - sizeZ / 2, sizeX, sizeZ},
        .rotation = yaw,
        .isWalkable = false,
        .isSeenThrough = !stats->visibilityBlocker,
    };
}

Vector3 UnitShell::Turned(Vector3Int offset) const {
    const Vector3 local = offset.ToVector3();
    const Vector3 right(forward.z, 0, -forward.x);
    return right * local.x + Axis::Up * local.y + forward * local.z;
}

Vector3 UnitShell::ScenePosition() const {
    return GetObject().Position();
}

void UnitShell::ShowAt(Vector3 point) {
    GetObject().SetPosition(point);
}

}  // namespace Vorlen::Battle
