#pragma once

#include "data/SharedData/Config/UnitFamily.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "devserver/rules/Turn.h"

/// The player's army: levels and tiers.
namespace Vorlen::DevServer::Units {

/// These two refuse for a unit that players cannot own.
const UnitFamily& FamilyOf(Turn& turn, const LinkToUnit& unit);
const UnitLevels& LevelsOf(Turn& turn, const LinkToUnit& unit);
/// The one tier of the family that the player owns; null while the family is locked.
DTS::UnitState* OwnedOf(Turn& turn, const UnitFamily& family);
bool IsAtHighestLevel(Turn& turn, const DTS::UnitState& unit);
/// The family is owned, or the player's best rating has opened it to chance.
bool IsWithinReach(Turn& turn, const LinkToUnit& unit);

Client::UpUnitLevelResponse LevelUp(Turn& turn, const Client::UpUnitLevelRequest& request);
Client::UnlockNextUnitTierResponse UnlockNextTier(Turn& turn, const Client::UnlockNextUnitTierRequest& request);

}  // namespace Vorlen::DevServer::Units
