#pragma once

#include "battle/DiscreteBattle/Units/SlotMap.h"
#include "battle/DiscreteBattle/Units/Tasks/Idle.h"
#include "battle/DiscreteBattle/Units/Tasks/Jump.h"
#include "battle/DiscreteBattle/Units/Tasks/Move.h"
#include "battle/DiscreteBattle/Units/Tasks/SkillWrapper.h"
#include "battle/DiscreteBattle/Units/Tasks/Stun.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitList.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBattleUnit.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BuffParams.h"
#include "data/SharedData/Battle/DamageEvent.h"
#include "data/SharedData/Battle/EffectOverTime.h"
#include "data/SharedData/Cm/Vector3Cm.h"
#include "data/SharedData/Config/Battlefield.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/DTO/UnitFull.h"
#include "data/SharedData/UnitType.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class BaseAttack;
class BasePerk;
class BaseSkill;
class BattleTracker;
class Cover;
class CoverSlot;
class GridNavigator;
class HealthTracker;

/// One unit or building of a running battle. A pool makes it once and sets it up anew for every spawn.
///
/// Its life cycle is in UnitShell.cpp, what it chooses to do in UnitShellDecisions.cpp, and what others do to it in
/// UnitShellCombat.cpp. The order of everything in them is part of a battle's result.
class UnitShell final : public Component, public IBattleUnit {
public:
    struct EffectOverTimeWrapper {
        int startTick = 0;
        EffectOverTime effect;
        UnitShell* sourceUnit = nullptr;  ///< Null for an ability's effect.
    };

    // The unit's events and values are touched on the battle's thread alone.
    Event<Factions> OnGameOver{Threads::One};  ///< With the winner.
    Event<int> OnVFXRemoved{Threads::One};
    Event<int, LinkToVFXEffect> OnVFXAdded{Threads::One};
    Event<Vector3Int, Quaternion> OnCoverUsed{Threads::One};
    Event<Factions> OnFactionChanged{Threads::One};
    Event<> OnInit{Threads::One};
    /// With the damage left after armour. Cleared at every spawn.
    Event<UnitShell*, DamageEvent> OnDamaged{Threads::One};
    /// Before any check. Cleared at every spawn.
    Event<UnitShell*, DamageEvent> OnDamagedRaw{Threads::One};
    Event<DamageEvent> OnEnemyDamaged{Threads::One};
    Event<UnitShell*> OnDeathEnergyGenerated{Threads::One};  ///< Cleared at every spawn.
    Event<DeathCause> OnDeath{Threads::One};
    Event<UnitShell*> OnAttackInitiated{Threads::One};

    /// While set, moves leave the unit where it is. It outlasts the unit's life.
    bool positionFrozen = false;

    void Describe(Fields& fields) override;

    // Life cycle

    void Init(BattleTracker& tracker, std::shared_ptr<const UnitFull> unitFull, Factions side);
    void SetUp(Vector3Int cell, Vector3Cm offsetOfView, Quaternion rotation);
    void ProcessTick(int tickNumber);
    void ProcessRealTime(float battleTime);
    /// The unit dies at its turn in the next tick. The first cause stays.
    void ScheduleDeath(DeathCause cause);
    void HandleGameOver(Factions winningFaction);

    // IBattleUnit

    IStatefulEvent<int>& HealthCurrent() override;
    IStatefulEvent<int>& HealthMax() override;
    IStatefulEvent<int>& HealthPercent() override;
    IStatefulEvent<bool>& AliveState() override { return aliveState; }
    IStatefulEvent<bool>& AggroState() override { return aggroState; }
    IStatefulEvent<bool>& MovingState() override { return movingState; }
    /// Watched by the occupancy, and by a skill only while it says so through `BaseSkill::WatchesOwnerCell`: nobody
    /// else hears of a step's brief stand on its next cell.
    IStatefulEvent<Vector3Int>& Position() override { return position; }
    IStatefulEvent<Data::RetreatState>& RetreatState() override { return retreatingState; }
    const UnitFull& Config() const override { return *unitFullCfg; }
    bool IsBuilding() const override { return Data::IsBuilding(typeGroup); }
    bool IsMovable() const override {
        return typeGroup == UnitTypeGroup::SquadUnitRegular || typeGroup == UnitTypeGroup::SquadUnitGorlass;
    }
    Factions Faction() const override { return faction; }
    IStatefulEvent<int>& LastDamagedTick() override { return lastDamagedTick; }
    SceneObject& GetRoot() override { return GetObject(); }
    const std::string& GetName() const override { return GetObject().Name(); }
    void Push(IBattleUnit* pusher, bool interruptCurrentTask, int pushPowerBonus) override;
    bool IgnoresSpawnZone() const override { return ignoresSpawnZone; }
    bool IsAttacking() const override { return aggroState.Value() && currentTask == &skillWrapper; }
    int GetVisibilityMask() const override { return EffectValue(EffectOverTimeType::VisibilityMask).value_or(0); }

    // Queries

    /// The unit's record at its level, without buffs.
    const Unit& Stats() const { return *stats; }
    UnitTypeGroup TypeGroup() const { return typeGroup; }
    int Width() const { return width; }
    Factions EnemyFaction() const { return Invert(faction); }
    bool IsInGroup(const UnitGroup& group) const override { return groups.Test(group, unitFullCfg->link); }
    IBattleNavigation& Navigation() const { return *navigation; }
    const BattleTracker& Tracker() const { return *battleTracker; }

    /// False from the unit's death until its next spawn. (`IsAlive` is about the scene object.)
    bool IsLiving() const { return aliveState.Value(); }
    bool IsAvailableForAggro() const { return IsLiving() && !HasEffect(EffectOverTimeType::ImmuneToAggro); }
    bool HasLockedTarget() const { return enemyWeLockedOn != nullptr; }
    bool IsStunned() const { return currentTask == &stunTask; }
    bool IsJumping() const { return currentTask == &jumpTask; }
    bool IsActiveSkillAirborne() const { return currentTask == &skillWrapper && skillWrapper.IsAirborne(); }
    bool CanBeStunned() const { return typeGroup != UnitTypeGroup::PredefinedObstacle && !IsActiveSkillAirborne(); }
    std::optional<int> TryOverrideMaxAttackRange() const {
        return EffectValue(EffectOverTimeType::OverrideMaxAtttackRange);
    }
    /// Null without a `TargetPriority` effect.
    const LinkToUnitGroup* TryGetPriorityTargetGroup() const;

    std::vector<BaseSkill*> GetSkillObjects() const;
    const std::vector<BasePerk*>& GetPerkObjects() const { return myPerks; }
    Idle& TaskIdle() { return idleTask; }
    Move& TaskMove() { return moveTask; }
    Jump& TaskJump() { return jumpTask; }
    Stun& TaskStun() { return stunTask; }

    // Place

    Vector3Int Cell() const { return position.Value(); }
    /// A step sets the cell at every tick and mostly keeps it, on the grid: then nothing is to be done.
    void SetPosition(Vector3Int newPosition) {
        if (newPosition != Cell() || offGrid) ChangePosition(newPosition);
    }
    /// Stands on a cell until the next `SetPosition`, which must follow before anything but pushes read the battle.
    void StandBriefly(Vector3Int cell);
    /// Where the battle's list of spots holds this unit, or -1.
    int& SpotIndex() { return spotIndex; }
    int SpotIndex() const { return spotIndex; }
    /// Where the unit's last search for one to aggro found nobody near.
    UnitSpots::Vacancy& AggroVacancy() { return aggroVacancy; }
    /// The unit that its last search for one to aggro found, if any, in this life.
    UnitShell*& LastAggroFound() { return lastAggroFound; }
    /// Whether a decision at the tick would come out as the last idle one did, without a search: nothing that it
    /// reads can have changed since.
    bool StaysIdle(int tickNumber) const;
    /// Makes the next decision search in full, even where the last one's wait would hold.
    void ForgetIdleDecision() { idleDecision = {}; }
    /// Puts the unit and its picture on a cell without walking there, and drops its path.
    void Relocate(Vector3Int cell);
    Vector3Cm GetPrecisePosition() const;
    std::optional<BattleFieldObstacle> GetBattleFieldObstacle() const;

    /// The way the unit was placed. It never changes; only the unit's view turns.
    Quaternion Facing() const { return facing; }
    /// Exact along the axes, since it gets rounded up to cells.
    Vector3 Forward() const { return forward; }
    /// An offset in the unit's own frame, as an offset on the field.
    Vector3 Turned(Vector3Int offset) const;

    Vector3Int LookTarget() const { return lookTarget; }
    void SetLookTarget(Vector3Int cell) { lookTarget = cell; }

    /// Where the unit is drawn. This depends on the frames, so nothing that decides the battle may read it.
    Vector3 ScenePosition() const;
    void ShowAt(Vector3 point);
    /// How far a battle time lies between two ticks, from 0 to 1.
    float Progress(int fromTick, int toTick, float battleTime) const {
        return InverseLerp(settings->TicksToTime(fromTick), settings->TicksToTime(toTick), battleTime);
    }

    // Decisions and orders

    /// Fills an empty list with the targets that the skill accepts, the best first.
    void GetTargetsForSkill(BaseSkill& skill, UnitList& toFill);
    UnitShell* GetUnitToAggro();
    int GetMoveTicksPer2Cells(int baseValue) const;

    /// Sends the unit to a cell, where it waits, ignoring everything else, until the order is cancelled.
    void GroupUp(Vector3Int point) { groupUpPoint = point; }
    /// Keeps an order for exactly this cell, and cancels any other.
    void CancelGroupUp(Vector3Int point);
    void SetRetreating(Data::RetreatState state) { retreatingState.Set(state); }
    void SetFaction(Factions side);
    void JumpTo(Vector3Int point, int durationTicks, const Curve* easing, const Curve* height);
    /// A stun that starts later replaces any other that is still waiting.
    void SetStun(int startTick, int durationTicks, const LinkToVFXEffect& vfxLink = {});
    void ExitCover() { occupedCoverSlot = nullptr; }
    void ResetCalculatedPath();
    void NotifyAboutAttack(UnitShell& target) { OnAttackInitiated.Raise(&target); }

    // Health

    /// `attacker` is null for abilities and effects over time.
    void Damage(UnitShell* attacker, DamageEvent dmgEvent);
    void Heal(int amount);
    int CalculateDamage(int damage, int armor, int armorPenetration, bool ignoreArmor) const;
    bool IsDamageIgnored(const DamageEvent& damage) const;

    // Buffs and effects over time share one run of ids, which the visual events carry too.

    int AddBuff(const BuffParams& buffParams, const LinkToVFXEffect& vfxLink = {});
    void RemoveBuffById(int id);
    const BuffParams& AddBuffParams() const { return addBuffParams; }
    const BuffParams& MultBuffParams() const { return multBuffParams; }
    int GetBuffedDamage(int baseDamage) const;
    int GetBuffedArmor() const;
    int GetBuffedArmorPenetration(int baseArmorPenetration) const;

    /// The effect starts at the current tick unless another is given.
    int AddEffectFromUnit(const EffectOverTime& effect, UnitShell& sourceUnit, const LinkToVFXEffect& vfxLink = {},
                          std::optional<int> startTick = {});
    int AddEffectFromAbility(const EffectOverTime& effect, const LinkToVFXEffect& vfxLink = {});
    void RemoveEffectById(int id);
    /// An effect counts from the moment it is added, during its start delay too.
    int GetActiveEffectsAmount(EffectOverTimeType type) const { return effectCounts[static_cast<size_t>(type)]; }
    bool HasEffect(EffectOverTimeType type) const { return GetActiveEffectsAmount(type) > 0; }
    /// The first effect of that type, or null.
    const EffectOverTimeWrapper* TryGetEffectOverTime(EffectOverTimeType type) const;

private:
    void ChangePosition(Vector3Int newPosition);

    static constexpr size_t EffectTypeCount = static_cast<size_t>(EffectOverTimeType::VisibilityMask) + 1;
    /// A due tick that has come, so that the next pass looks at every buff or effect.
    static constexpr int Anytime = std::numeric_limits<int>::min();

    struct SkillHolder {
        BaseSkill* skillInstance;
        int unlockTick = 0;
    };

    struct DelayedDamage {
        int tickToApplyDamage;
        DamageEvent damageEvent;
        UnitShell* attackerUnitShell;
    };

    struct DeferredStun {
        int tick;
        int duration;
        LinkToVFXEffect vfxLink;
    };

    struct Death {
        int tick;
        DeathCause cause;
    };

    /// The last decision of a unit that stays which came out as a wait and read no unit of the spots: its searches
    /// were all answered by their vacancies.
    struct IdleDecision {
        int tick = -1;
        int until = 0;  ///< When the first skill that it left out for its cooldown comes due.
        Factions side{};
        Vector3Int cell;
        UnitSpots::Quiet area;  ///< Of the vacancies of its searches.
    };

    void CreateSkills();
    void CreatePerks();
    void RemoveAllListeners();
    void ForgetPreviousLife();
    void SetFacing(Quaternion rotation);
    void ProcessTask(int tickNumber);
    void InterruptTask();
    void Die();
    int Now() const;

    BaseTask& MakeDecision(int tickNumber);
    BaseTask* FollowOrders(int tickNumber);
    BaseTask* LeaveSharedCell(int tickNumber);
    BaseTask* UseSkill(int tickNumber);
    BaseTask* UseCover(int tickNumber);
    BaseTask* Approach(int tickNumber);
    BaseTask* GenerateMoveTask(int tickNumber, std::optional<Vector3Int> destination, bool ignorePathFinder,
                               BaseAttack* baseAttackSkill);
    BaseTask& StepTo(int tickNumber, Vector3Int point, int ticksPer2Cells, BaseAttack* baseAttackSkill);
    BaseTask& Wait(int tickNumber);
    /// Whether no search of an empty decision could read more than the spots' units: those of the skills and of the
    /// aggro, and the obstacle in the way.
    bool MayStayIdle() const;
    /// After a decision that came out as a wait, with the spots' count of visits from before its searches.
    void NoteIdle(int tickNumber, uint64_t visitsBefore);
    bool IsBaseAttackOnCooldown(int tickNumber) const;
    Vector3Int DirectionAwayFrom(Vector3Int cell) const;

    int GetExtraDamageFromEffects(int baseDamage, const UnitShell& attacker) const;
    void WithdrawHealth(const DamageEvent& damageEvent, UnitShell* attacker);
    void ProcessDelayedDamage(int tickNumber);
    void RecalculateBuffs();
    void AddToBuffSums(const BuffParams& buff);
    void ProcessBuffs(int tickNumber);
    int AddEffect(EffectOverTimeWrapper wrapper, const LinkToVFXEffect& vfxLink);
    void StoreEffect(int id, EffectOverTimeWrapper wrapper);
    void CountEffect(EffectOverTimeType type, int change);
    void ApplyEffect(const EffectOverTimeWrapper& wrapper);
    void ProcessEffects(int tickNumber);
    std::optional<int> EffectValue(EffectOverTimeType type) const {
        if (!HasEffect(type)) return std::nullopt;
        return TryGetEffectOverTime(type)->effect.value;
    }

    // Every search reads these of every unit, so they sit together.
    StatefulEventInt<bool> aliveState{true, Threads::One};
    StatefulEventInt<Vector3Int> position{Vector3Int{}, Threads::One};
    bool offGrid = false;  ///< Whether `position` lies off the battle's grid.
    Factions faction = Factions::Left;
    bool ignoresSpawnZone = false;
    UnitTypeGroup typeGroup{};
    int width = 1;
    std::array<int16_t, EffectTypeCount> effectCounts{};
    int spotIndex = -1;
    mutable UnitFilters::GroupMembership groups;
    UnitSpots::Vacancy aggroVacancy;
    UnitShell* lastAggroFound = nullptr;

    StatefulEventInt<int> lastDamagedTick{std::numeric_limits<int>::min(), Threads::One};
    StatefulEventInt<bool> aggroState{false, Threads::One};
    StatefulEventInt<bool> movingState{true, Threads::One};
    StatefulEventInt<Data::RetreatState> retreatingState{Data::RetreatState::NoRetreat, Threads::One};

    BattleTracker* battleTracker = nullptr;
    IBattleNavigation* navigation = nullptr;
    const GameSettingsBattle* settings = nullptr;
    std::shared_ptr<const UnitFull> unitFullCfg;
    const Unit* stats = nullptr;
    HealthTracker* healthTracker = nullptr;
    GridNavigator* gridNavigator = nullptr;
    Cover* coverComponent = nullptr;

    Vector3Cm viewOffset;
    /// The yaw and the forward axis always follow the facing, from the first one on.
    Quaternion facing;
    float yaw = 0;
    Vector3 forward = Axis::Forward;
    Vector3Int lookTarget;

    std::vector<SkillHolder> mySkills;
    BaseAttack* baseAttack = nullptr;  ///< The skill of slot 0, when it is one.
    std::vector<BasePerk*> myPerks;

    UnitShell* enemyWeLockedOn = nullptr;
    CoverSlot* occupedCoverSlot = nullptr;
    std::optional<Vector3Int> highPriorityGoToOrder;
    std::optional<Vector3Int> groupUpPoint;

    BaseTask* currentTask = nullptr;
    IdleDecision idleDecision;
    Idle idleTask{*this};
    Move moveTask{*this};
    Stun stunTask{*this};
    Jump jumpTask{*this};
    SkillWrapper skillWrapper{*this};

    int effectAutoId = 0;
    SlotMap<BuffParams> buffs;
    int buffsDueTick = Anytime;  ///< No buff runs out before this tick.
    BuffParams addBuffParams;
    BuffParams multBuffParams;
    /// False from the clearing of a life's buffs, whose sums still hold, until they are summed afresh.
    bool buffSumsCurrent = false;
    SlotMap<EffectOverTimeWrapper> activeEffects;
    int effectsDueTick = Anytime;  ///< No effect acts or runs out before this tick.
    bool processingEffects = false;
    std::vector<int> expiredEffects;
    std::vector<std::pair<int, EffectOverTimeWrapper>> scheduledEffects;  ///< Added during the effect pass.
    std::vector<DelayedDamage> delayedDamageList;
    int delayedDamageDueTick = Anytime;  ///< No delayed hit lands before this tick.
    std::optional<DeferredStun> defferredStun;
    std::optional<Death> scheduledDeath;
};

}  // namespace Vorlen::Battle
