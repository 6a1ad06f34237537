#pragma once

#include "data/SharedData/Config/GameSettingsUI.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/UnitState.h"

/// What the army's screens say about a unit, from its record and its level table.
namespace Vorlen::UI::UnitFacts {

/// Null, and logged, when the content lacks it.
std::shared_ptr<const Unit> Record(const UnitState& state);
std::string Name(const LinkToUnit& unit);
/// The figures that are listed for its kind.
const std::vector<GameSettingsUI::UnitParameterIcon>& ParametersToShow(const Unit& unit);
/// What the player owns of its kind: heroes, or the other units.
std::vector<UnitState> OwnedOfSameKind(const LinkToUnit& unit);
bool IsGorlass(const LinkToUnit& unit);

uint32_t MaxLevel(const LinkToUnit& unit);
bool IsAtMaxLevel(const UnitState& state);
/// A level as the player reads it: a higher tier counts on from the one before.
int32_t ShownLevel(const LinkToUnit& unit, uint32_t level);
/// Ask only below the maximum level.
int32_t CardsForNextLevel(const UnitState& state);

}  // namespace Vorlen::UI::UnitFacts
