#pragma once

namespace Vorlen::inline Data {
struct BattleRecord;
}

namespace Vorlen::Battle {

/// Whether a record from outside can be replayed: its battlefield and card generator exist, and its commands are for
/// the two sides. Logs the reason when not. Ask before loading the battlefield.
bool CanReplay(const BattleRecord& record);

}  // namespace Vorlen::Battle
