#pragma once

#include "battle/DiscreteBattle/Units/Skills/AreaDamageSkill.h"
#include "core/Interfaces/IBattleUnit.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "engine/base/Curve.h"

namespace Vorlen::Battle {

/// Leaps at the target, sets off a series of explosions along a line through it, and dies. A unit that dies first, or
/// walks up to the enemy's main target, explodes once where it stands.
class KamikazeSkill final : public AreaDamageSkill {
public:
    // Raised and watched on the battle's thread alone.
    Event<int> OnStart{Threads::One};
    Event<IBattleUnit*> OnPreparation{Threads::One};
    Event<> OnInterrupted{Threads::One};
    Event<Vector3Int> OnExplosion{Threads::One};

    KamikazeSkill() { damagePercent = armorPenetrationPercent = 0; }

    void Describe(Fields& fields) override;
    void Init(BattleTracker& tracker, UnitShell& unit) override;

    bool ProcessPreparation(UnitShell& newTarget) override;
    std::optional<int> GetDuration(UnitShell&) override;
    void ProcessStart(int tick) override;
    void ProcessTick(int tick) override;
    void ProcessRealTime(float battleTime) override;
    void ProcessEnd() override;
    /// While a walk up to the enemy's main target would set it off.
    bool WatchesOwnerCell() const override { return !exploded && HeadsForMainTarget(); }

private:
    struct ExplosionSetting {
        int distanceFromStart = 0;  ///< In cells beyond the target.
        Cm damageRadius;

        void Describe(Fields& fields);
    };

    struct ExtraDamageForUnitGroup {
        LinkToUnitGroup groupLink;
        int extraDamagePercent = 0;
        std::shared_ptr<const UnitGroup> group;

        void Describe(Fields& fields);
    };

    void OnCreate() override;
    void Explode(const Blast& blast) override;
    int DamageAgainst(const UnitShell& victim) const override;

    void SetOff();
    void PlanSeries(int tick);
    void OnOwnerMoved(Vector3Int cell);
    bool HeadsForMainTarget() const;
    void OnBattleFinished();

    Curve jumpHeightCurve;
    Cm deathDamageRadius;
    int jumpDurationTicksPer2Cells = 0;
    std::vector<ExtraDamageForUnitGroup> dealExtraDamageForUnits;
    int delayBetweenExplosionsTicks = 0;
    std::vector<ExplosionSetting> explosionSettings;

    Subscriptions whileArmed;
    UnitShell* target = nullptr;
    int startTick = 0;
    int jumpDurationTicks = 0;
    bool started = false;
    bool exploded = false;
    std::vector<Vector3Int> line;
    Vector3 oldPosition;  ///< These two are scene positions, only for showing the leap.
    Vector3 newPosition;
};

}  // namespace Vorlen::Battle
