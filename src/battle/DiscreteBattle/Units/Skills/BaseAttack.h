#pragma once

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "core/Interfaces/ISkillAttack.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/DamageEvent.h"
#include "data/SharedData/Cm/Cm.h"

namespace Vorlen::Battle {

/// Shooting: aims, then fires a fan of shots on a schedule. Each shot flies along a line of cells and hits the target,
/// and by chance others in its way.
class BaseAttack : public BaseSkill, public ISkillAttack {
public:
    using ISkillAttack::OnStart;

    void Describe(Fields& fields) override;

    Event<DamageEvent, int>& HitEvent() override { return OnHit; }
    Vector3Int AimPoint() const override { return aimPoint; }
    int MaxRange() const override { return RuleRange(); }
    UnitShell* TargetUnit() const { return target; }
    int LastFireTick() const { return lastFireTick; }

    void FinalTargetValidation(UnitShell& skillUser, UnitList& candidates) override;
    bool ProcessPreparation(UnitShell& newTarget) override;
    void ProcessStart(int tick) override;
    void ProcessTick(int tick) override;
    void ProcessEnd() override { OnEnd.Raise(); }

    /// One shot. A direct one reaches its target even when the line passes by.
    void Fire(UnitShell& mainTarget, Vector3Int shotAim, bool isDirectHit, bool clearUniqueTargetsCache, int tick);

private:
    void OnCreate() override;
    void Aim();
    /// The shots of a whole fan.
    int64_t ShotCount() const;
    /// The shot of the fan at that place in its order.
    void FireShot(int64_t shot, int tick);
    void Splash(Vector3Int center, Factions side, DamageEvent damageEvent, int tick);

    int chargeTicks = 0;     ///< From the start to the first shot.
    int aimTick = 0;         ///< From the start to the second aim.
    int realFireRange = 20;  ///< The length of a shot's line.
    int damagePercentPerShot = 100;
    int damageDelayTicks = 0;
    bool ignoreArmor = false;
    int armorPenetrationPercent = 100;
    int spreadAmount = 2;  ///< Cells to each side of the aim.
    int shotsPerCell = 2;
    int delayTicksBetweenShots = 1;
    int targetsCountLimit = 1;
    bool allowOnlyUniqueTargets = false;  ///< Within one tick.
    int strayHitChance = 50;
    bool additionalAoeDamageOnHit = false;
    Cm additionalAoeDamageRadius{200};
    int additionalAoeDamagePercent = 100;

    UnitShell* target = nullptr;
    int startTick = 0;
    int lastFireTick = 0;
    Vector3Int aimPoint;
    Vector3Int spreadStep;
    UnitList uniqueTargetsCache;
    /// The last answer of `ChangeLengthTo`: an attack aims twice at its start, and the shots to one cell of its fan
    /// follow each other, mostly with the same question. No offset gives nothing at any length.
    struct LengthChange {
        Vector3Int offset;
        int length = 0;
        Vector3Int changed;

        Vector3Int Of(Vector3Int newOffset, int newLength);
    };
    LengthChange aimLine;
    LengthChange shotLine;
};

}  // namespace Vorlen::Battle
