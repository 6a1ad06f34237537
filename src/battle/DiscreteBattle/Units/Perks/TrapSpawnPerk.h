#pragma once

#include "battle/DiscreteBattle/Units/Perks/SpawnPerk.h"

namespace Vorlen::Battle {

/// An ambush: releases its squads once an enemy has walked past it toward the headquarters, and is used up.
class TrapSpawnPerk final : public SpawnPerk {
public:
    // Raised and watched on the battle's thread alone.
    Event<> OnInit{Threads::One};

    void Describe(Fields& fields) override;

private:
    void Init() override;
    uint32_t GetResourceIncome() const override { return 0; }
    bool CanSpawn() const override;
    void OnSpawn() override;

    int distanceToHqThreshold = 0;  ///< How much nearer than the trap the enemy must be, in cells along x.
};

}  // namespace Vorlen::Battle
