#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "engine/base/Vector.h"

namespace Vorlen::Battle {

class BattleTracker;

/// The two deploy zones. Each reaches from its side's edge to a line that follows the foremost troops forward at once,
/// and back one cell at a time.
class SpawnAreaController {
public:
    SpawnAreaController(const BattleTracker& battleTracker, const SpawnAreaConfig& config);

    void TickUpdate(int tickNumber);

    int GetSpawnZoneOriginX(Factions faction) const;
    int GetSpawnAreaWidth(Factions faction) const;
    int GetSpawnZoneIndicatorPositionX(Factions faction, int offset) const;
    bool CanSpawnAtPoint(Vector3 worldPosition, Factions faction, bool onWalkableAreaOnly, bool ignoreSpawnArea) const;

private:
    int CalculateNewAreaWidth(Factions faction) const;

    const BattleTracker& battleTracker;
    const SpawnAreaConfig config;
    int spawnAreaWidthLeft = 0;
    int spawnAreaWidthRight = 0;
};

}  // namespace Vorlen::Battle
