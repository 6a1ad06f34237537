#pragma once

#include <functional>
#include <set>

#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/DTO/BattleLog.h"

namespace Vorlen::Platform {

/// Collects what the player does in one battle.
class BattleLogger {
public:
    BattleLogger(std::function<int32_t()> playerEnergyGetter, std::set<int32_t> battleSnapshotTimesToLog);

    void LogBattleStart(const BattleStartData& start);
    void LogBattleTimeSnapshot(float seconds);
    void LogUnitSpawn(const LinkToUnit& unit);
    void LogAbilitySpawn(const LinkToCard&) { ++log.totalAbilitiesSpawned; }
    void LogBattleEnd(const BattleTotalData& total);
    /// When the battle stops, while its screen is still there: the server may answer its report in another mode.
    void LogAutoplayAtEnd() { autoplayEnabledAtEnd = IsAutoplayEnabled(); }

    int32_t GetEnergy() const { return playerEnergyGetter(); }
    const BattleLog& GetLog() const { return log; }
    bool WasAutoplayEnabledAtEnd() const { return autoplayEnabledAtEnd; }

    /// Paused counts as enabled.
    static bool IsAutoplayEnabled();

private:
    BattleLog log;
    std::function<int32_t()> playerEnergyGetter;
    std::set<int32_t> battleSnapshotTimesToLog;
    int32_t prevRoundedTime = 0;
    bool autoplayEnabledAtEnd = false;
};

}  // namespace Vorlen::Platform
