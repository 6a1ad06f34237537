/*
 * Keeps both sides of a battle in one flat struct, told apart by the player and enemy prefixes.
 * Convert is the way from here to BattleStartData.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The older form of a battle's start record.
struct BattleStartDataLegacy {
    int64_t totalPvpRating = 0;
    LinkToBattlefield battlefieldLink;
    LinkToCardGenerator cardGeneratorLink;
    std::vector<BattleObjectives> playerWinReasons;
    std::vector<UnitState> playerUnits;
    // Held apart from playerUnits, so code that walks the units has to handle it separately.
    UnitState playerGorlass;
    std::vector<LinkToCard> abilityLinks;
    LinkToBattleDecisionMakerConfig battleDecisionMakerConfig;
    // The braces give the zero value until a record is read, as an enum without them would be
    // indeterminate.
    BattleDecisionMakerConfig::Status battleDecisionMakerStatus{};
    std::vector<BattleObjectives> enemyWinReasons;
    std::vector<UnitState> enemyUnits;
    UnitState enemyGorlass;
    std::string enemyFortSaveName;

    BattleStartData Convert(BattleType battleType) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
