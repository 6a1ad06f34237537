#pragma once

#include <optional>
#include <string>

namespace Vorlen::inline Data {
struct BattleRecord;
struct BattleStartData;
}  // namespace Vorlen::inline Data

namespace Vorlen::Battle {

/// What of a battle's start from outside lies past what the content allows, or nothing. A side's fort holds buildings
/// alone, no more of a kind than the kind's upgrade allows at any level of the headquarters, and a building no more
/// units than its upgrade's barracks slots at any level. The forts together place no more buildings than a battle
/// holds units.
std::optional<std::string> FindPastLimits(const BattleStartData& data);

/// Whether a record from outside can be replayed: its battlefield and card generator exist, its forts keep to the
/// content's limits, and its commands are for the two sides and no more than the battle has ticks. Logs the reason
/// when not. Ask before loading the battlefield.
bool CanReplay(const BattleRecord& record);

}  // namespace Vorlen::Battle
