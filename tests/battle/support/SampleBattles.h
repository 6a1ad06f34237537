#pragma once

#include "data/SharedData/Battle/BattleStartData.h"

namespace Vorlen::Testing {

class LooseContent;

/// A player's army with every unit at one level; its deck is the starter's until changed.
BattleParticipantData SampleArmy(LooseContent& content, uint32_t level);

/// Autoplay with `army` against a fort save, whose units are of its buildings' level.
BattleStartData AttackOn(LooseContent& content, const std::string& fort, BattleParticipantData army, int seed);

/// Computer against computer, each side out for the other's gorlass.
BattleStartData Duel(BattleParticipantData left, BattleParticipantData right, int seed);

/// An attack, a duel or a defence, with armies, levels, cards, fort and field all drawn from the seed.
BattleStartData VariedBattle(LooseContent& content, int seed);

}  // namespace Vorlen::Testing
