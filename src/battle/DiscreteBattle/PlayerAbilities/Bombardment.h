#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbility.h"
#include "data/SharedData/Cm/Cm.h"

namespace Vorlen::Battle {

/// Drops a series of bombs on random cells of a box. All of them are planned at the start.
class Bombardment final : public BaseAbility {
public:
    /// Shortly before each bomb explodes, with its drop point.
    Event<Vector3> OnVFX;

    void Describe(Fields& fields) override;

    float GetVisualRadius() const override { return damageRadius.ToMeters(); }
    int EndTick() const override { return endTick; }
    void ProcessStart(int startTick) override;
    void ProcessTick(int tickNumber) override;
    void ProcessEnd() override { GetObject().Destroy(); }

private:
    struct Bomb {
        int explosionTick;
        Vector3Int dropPoint;
        bool vfxActivated = false;
    };

    /// Its y is the cells' z.
    RectInt GetTargetBounds(Vector3Int origin) const;
    void PlanBombs(int firstTick);
    void SortBombs(int firstTick);
    void DropBomb(Vector3Int point, int explosionTick);
    void Explode(Vector3Int dropPoint) const;

    int targetAreaWidthZ = 0;
    int targetAreaWidthX = 0;
    bool ignoreAreaWidthZ = false;
    int areaOffsetX = 0;
    int zonesAmount = 0;
    int bombsPerZone = 0;
    int bombDeliveryTicks = 0;
    int delayBetweenEachBomb = 0;
    AbilityDamage damage;
    bool sortBombsByPositionX = false;
    bool clampBombingAreaToNavZone = false;
    bool leftToRight = false;
    int searchUniqueDropPointsMaxAttemtsCount = 10;
    Cm damageRadius;
    float bombEffectExplosionDelay = 0;  ///< Seconds.

    std::vector<Bomb> activeBombs;
    int endTick = 0;
};

}  // namespace Vorlen::Battle
