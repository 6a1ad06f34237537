#pragma once

#include "data/SharedData/AbilityCardState.h"
#include "data/SharedData/Battle/BattleRecord.h"

namespace Vorlen::App {

/// What the server handed out for a ladder battle, which the player's record of it must bear out.
struct BattleClaim {
    int32_t randomSeed = 0;
    std::vector<UnitState> playerUnits;
    std::vector<AbilityCardState> playerCards;
    std::vector<UnitState> enemyUnits;
    std::vector<FortBuildingData> enemyBuildings;

    /// Says how the record starts from something else, or under other rules than the ladder's.
    std::optional<std::string> FindDifference(const BattleRecord& record) const;
};

}  // namespace Vorlen::App
