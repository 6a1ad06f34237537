/*
 * Holds all that sets up one such battle: how it is presented, where it is fought, and for each
 * side a profile, a fort's save name, the reasons for winning and the forces.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// A battle with a set army against a set fort.
struct Challenge {
    std::shared_ptr<const Sprite> buttonImage;
    std::string modeNameKey;
    std::string modeDescriptionKey;
    LinkToBattlefield linkToBattlefield;
    LinkToCardGenerator linkToCardGenerator;

    LinkToProfileState playerProfile;
    std::string playerFortSaveName;
    std::vector<BattleObjectives> playerWinReasons;
    // The empty braces give the enumerator whose value is zero, whichever that is.
    BattleDecisionMakerConfig::Status battleDecisionMakerStatus{};
    LinkToUnit playerDeckGorlass;
    std::vector<LinkToUnit> playerDeckUnits;
    std::vector<LinkToCard> playerDeckSkills;

    std::string enemyFortSaveName;
    std::vector<BattleObjectives> enemyWinReasons;
    LinkToProfileState enemyProfile;
    // Held by value with its own state, whereas playerDeckGorlass only links to a unit.
    UnitState enemyGorlass;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
