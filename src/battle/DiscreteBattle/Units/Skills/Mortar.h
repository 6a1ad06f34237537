#pragma once

#include "battle/DiscreteBattle/Units/Skills/AreaDamageSkill.h"

namespace Vorlen::Battle {

/// Artillery: while it runs it looks for targets, fires volleys of shells at random cells around its aim, and reloads.
class Mortar : public AreaDamageSkill {
public:
    struct Hit {
        int tick;  ///< Of the impact.
        Vector3Int mortarPosition;
        Vector3Int hitPosition;
    };

    // Raised and watched on the battle's thread alone.
    Event<int> OnStart{Threads::One};
    Event<> OnShoot{Threads::One};         ///< After each volley.
    Event<Hit> OnMortarHit{Threads::One};  ///< For each shell, as it is fired.
    Event<> OnEnd{Threads::One};

    /// Seconds by which the view starts an explosion ahead of the impact.
    float explosionEffectDelay = 1;

    void Describe(Fields& fields) override;

    void ProcessStart(int startTick) override;
    void ProcessTick(int tick) override;
    void ProcessEnd() override { OnEnd.Raise(); }

protected:
    /// In cells.
    virtual int GetMaxSpread() const = 0;
    /// The centre of the next volley; none when there is nobody to fire at.
    virtual std::optional<Vector3Int> SearchTargets() = 0;

    Cm damageRadius;

private:
    void FireVolley(Vector3Int center, int tick);
    Vector3Int RandomOffset(int rollTick) const;

    int chargeTicks = 0;  ///< Before the first volley; also added to every shell's flight.
    int targetSearchTickRate = 5;
    int reloadDurationTicks = 30;
    int projectileFlyTime = 30;
    int shotsPerCell = 1;  ///< Shells in a volley.
    int delayBetweenShots = 1;

    int unlockTick = 0;
};

}  // namespace Vorlen::Battle
