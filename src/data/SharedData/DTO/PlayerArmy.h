#pragma once

#include "data/SharedData/AbilityCardState.h"
#include "data/SharedData/DTO/BattleDeck.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::inline Data {

/// Everything that the player can take into a battle.
struct PlayerArmy {
    std::vector<UnitState> availableGorlasses;
    std::vector<UnitState> availableUnits;
    std::vector<AbilityCardState> availableAbilities;
    bool availableGorlassSlot = false;
    uint32_t availableSkillSlots = 0;

    BattleDeck GetAsDeck() const;
};

}  // namespace Vorlen::inline Data
