/*
 * Two skills that bring their user next to a target. Each derives a wanted cell from the target's
 * cell, width and the offset, and TeleportSearch looks for a walkable one around it. TeleportSkill
 * fixes the cell in ProcessPreparation and moves there in a later tick, while
 * TeleportBehindBackSkill moves during ProcessPreparation itself and then goes on as a normal
 * attack from the new cell.
 */
#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/Units/Skills/BaseAttack.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"
#include "core/Interfaces/ISkillTeleport.h"

namespace Vorlen::Battle {

// Views reach these two through `ISkillTeleport`.
namespace {

/// Where a teleport may end.
struct TeleportSearch {
    int teleportOffset = 0;
    int adjacentPositionSearchRadius = 0;
    int teleportPointSearchAttempts = 0;

    void Describe(Fields& fields) {
        fields.Add("teleportOffset", teleportOffset);
        fields.Add("adjacentPositionSearchRadius", adjacentPositionSearchRadius);
        fields.Add("teleportPointSearchAttempts", teleportPointSearchAttempts);
    }

    // Empty when the search finds no walkable cell; the two skills treat that case differently.
    std::optional<Vector3Int> Near(Vector3Int wanted, const UnitShell& target) const {
        return BattleHelper::FindWalkableNear(target.Navigation(), wanted, target.Cell(), adjacentPositionSearchRadius,
                                              teleportPointSearchAttempts);
    }
};

/// Winds up, vanishes out of harm's way, and appears in front of the target or, with a negative offset, beyond it.
class TeleportSkill final : public BaseSkill, public ISkillTeleport {
    // Raised and watched on the battle's thread alone.
    Event<IBattleUnit*> OnPreparation{Threads::One};
    Event<int> OnStart{Threads::One};
    Event<> OnEnd{Threads::One};

    int chargeTicks = 0;
    int teleportTimeTicks = 0;
    int delayAfterTeleportTicks = 0;
    TeleportSearch search;

    // Set by ProcessPreparation, which must run before the ticks and the end that read it.
    UnitShell* target = nullptr;
    // Fixed at preparation; a target that walks off later does not shift it.
    Vector3Int targetPoint;
    int teleportStartTick = 0;
    int immortalityEffectId = 0;

    void Describe(Fields& fields) override {
        BaseSkill::Describe(fields);
        fields.Add("chargeTicks", chargeTicks);
        fields.Add("teleportTimeTicks", teleportTimeTicks);
        fields.Add("delayAfterTeleportTicks", delayAfterTeleportTicks);
        search.Describe(fields);
    }

    Event<IBattleUnit*>& PreparationEvent() override { return OnPreparation; }
    Event<int>& StartEvent() override { return OnStart; }
    Event<>& EndEvent() override { return OnEnd; }
    Vector3Int TargetPoint() const override { return targetPoint; }

    bool ProcessPreparation(UnitShell& newTarget) override {
        target = &newTarget;
        // Counted from the target's centre, with the sign of the offset left out: width 4 and
        // offset -2 give 2 + 2 + 1 = 5 cells. The sign only picks the side, below.
        const int distance = target->Width() / 2 + std::abs(search.teleportOffset) + 1;
        const Vector3Int front = Vector3IntUtil::ChangeLengthTo(Owner().Cell() - target->Cell(), distance);
        const Vector3Int wanted = target->Cell() + (search.teleportOffset >= 0 ? front : -front);
        // Without a walkable cell the unit lands on the target's own.
        targetPoint = search.Near(wanted, *target).value_or(target->Cell());
        OnPreparation.Raise(target);
        // Refuses when the user already stands on the landing cell; OnPreparation has been raised
        // by then all the same.
        return targetPoint != Owner().Cell();
    }

    std::optional<int> GetDuration(UnitShell&) override {
        // With 10, 5 and 8 the skill lasts 23 ticks: it vanishes at start + 10, appears at start +
        // 15 and stands for the remaining 8.
        return chargeTicks + teleportTimeTicks + delayAfterTeleportTicks;
    }

    void ProcessStart(int startTick) override {
        teleportStartTick = startTick + chargeTicks;
        OnStart.Raise(startTick);
    }

    void ProcessTick(int tick) override {
        if (tick == teleportStartTick) {
            OnTeleportStart.Raise();
            // The id is kept so that the arrival can take off exactly this effect.
            immortalityEffectId = Owner().AddEffectFromUnit(
                {.type = EffectOverTimeType::IgnoreIncomingDamage, .duration = skillDurationTicks}, Owner());
        }
        // Not an else: with a teleport time of 0 both blocks run in the same tick, and the effect
        // is added before it is removed.
        if (tick == teleportStartTick + teleportTimeTicks) {
            Owner().Relocate(targetPoint);
            Owner().RemoveEffectById(immortalityEffectId);
            Owner().SetLookTarget(target->Cell());
            OnTeleportEnd.Raise();
        }
    }

    void ProcessEnd() override {
        // The target may have moved during the delay, so the unit turns once more. A target on the
        // landing cell gives no direction to face.
        if (target->Cell() != targetPoint) Owner().SetLookTarget(target->Cell());
        OnEnd.Raise();
    }
};

/// An attack that begins by appearing behind the target's back. A unit uses it once in a life.
class TeleportBehindBackSkill final : public BaseAttack, public ISkillTeleport {
    TeleportSearch search;

    Vector3Int targetPoint;
    // Cleared by Init alone, so one battle life allows one teleport.
    bool teleported = false;

    void Describe(Fields& fields) override {
        BaseAttack::Describe(fields);
        search.Describe(fields);
    }

    Event<IBattleUnit*>& PreparationEvent() override { return OnPreparation; }
    Event<int>& StartEvent() override { return OnStart; }
    Event<>& EndEvent() override { return OnEnd; }
    Vector3Int TargetPoint() const override { return targetPoint; }

    void Init(BattleTracker& tracker, UnitShell& unit) override {
        BaseAttack::Init(tracker, unit);
        teleported = false;
    }

    bool ProcessPreparation(UnitShell& victim) override {
        BaseAttack::ProcessPreparation(victim);
        // Once used, the skill refuses each later target, which leaves the unit to its other
        // skills.
        if (teleported) return false;

        // The absolute value covers the whole sum here, so the offset's sign changes the distance
        // but not the side: width 2 and offset -5 give |1 - 5 + 1| = 3 cells, still behind the
        // back.
        const auto distance = static_cast<float>(std::abs(victim.Width() / 2 + search.teleportOffset + 1));
        const Vector3Int behind = Vector3IntUtil::Ceil(victim.Cell().ToVector3() - victim.Forward() * distance);
        const auto point = search.Near(behind, victim);
        // A failed search leaves the wanted cell in targetPoint but does not set teleported, so a
        // later preparation can try again.
        targetPoint = point.value_or(behind);
        if (!point) return false;

        OnTeleportStart.Raise();
        Owner().Relocate(targetPoint);
        OnTeleportEnd.Raise();
        teleported = true;
        // Prepared anew because the owner now stands on another cell; this result, not that of the
        // first call, decides.
        return BaseAttack::ProcessPreparation(victim);
    }
};

VORLEN_COMPONENT(TeleportSkill);
VORLEN_COMPONENT(TeleportBehindBackSkill);

}  // namespace

}  // namespace Vorlen::Battle
