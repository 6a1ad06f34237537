#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::inline Data {

struct EnemyBuild {
    std::vector<FortBuildingData> buildings;
    std::vector<UnitState> units;
};

/// The server's answer to the start of a battle.
struct BattleArguments {
    std::optional<EnemyBuild> enemyBuild;
    std::optional<LinkToChallenge> challenge;
    uint64_t battleId = 0;
    int32_t randomSeed = 0;
};

/// The server's answer to the end of a battle.
struct BattleResult {
    std::vector<Drop> drop;
    int32_t ratingDelta = 0;
};

}  // namespace Vorlen::inline Data
