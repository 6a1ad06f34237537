/*
 * Works out how far each side may deploy from where the units listed for it stand. `TickUpdate`
 * refreshes the two widths, and `CanSpawnAtPoint` turns a width into a limit on x for the cell
 * asked about. The sides mirror each other around x = 0, so one direction sign serves for both.
 */
#include "battle/DiscreteBattle/SpawnAreaController.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IBattleNavigation.h"

namespace Vorlen::Battle {

SpawnAreaController::SpawnAreaController(const BattleTracker& battleTracker, const SpawnAreaConfig& config)
    : battleTracker(battleTracker), config(config) {}

void SpawnAreaController::TickUpdate(int tickNumber) {
    const int period = config.rollbackZoneTicksPeriod;
    // With a period of 0 or less the line never falls back.
    const int rollback = period > 0 && tickNumber % period == 0 ? 1 : 0;
    // The greater value wins. From a width of 12, troops that need 9 bring it to 11 on a rollback
    // tick, while troops that need 14 set it to 14 on any tick.
    spawnAreaWidthLeft = std::max(spawnAreaWidthLeft - rollback, CalculateNewAreaWidth(Factions::Left));
    spawnAreaWidthRight = std::max(spawnAreaWidthRight - rollback, CalculateNewAreaWidth(Factions::Right));
}

int SpawnAreaController::CalculateNewAreaWidth(Factions faction) const {
    const int origin = GetSpawnZoneOriginX(faction);
    int width = 0;
    for (UnitShell* unit : battleTracker.UnitsOf(faction)) {
        if (!unit->IsLiving() || !unit->IsMovable()) continue;
        const bool isGorlass = unit->TypeGroup() == UnitTypeGroup::SquadUnitGorlass;
        const int padding = isGorlass ? config.spawnAreaPaddingGorlass : config.spawnAreaPaddingVanguard;
        const int wanted = std::abs(unit->Cell().x - origin) + padding;
        if (wanted > width && !unit->IgnoresSpawnZone()) width = wanted;
    }
    return width;
}

int SpawnAreaController::GetSpawnZoneOriginX(Factions faction) const {
    return faction == Factions::Left ? config.spawnZoneOriginX : -config.spawnZoneOriginX;
}

int SpawnAreaController::GetSpawnAreaWidth(Factions faction) const {
    return faction == Factions::Left ? spawnAreaWidthLeft : spawnAreaWidthRight;
}

int SpawnAreaController::GetSpawnZoneIndicatorPositionX(Factions faction, int offset) const {
    const int direction = faction == Factions::Left ? 1 : -1;
    // With an origin of -20, a width of 12 and an offset of 2, the left line stands at -6 and the
    // right one at 6.
    return GetSpawnZoneOriginX(faction) + (offset + GetSpawnAreaWidth(faction)) * direction;
}

bool SpawnAreaController::CanSpawnAtPoint(Vector3 worldPosition, Factions faction, bool onWalkableAreaOnly,
                                          bool ignoreSpawnArea) const {
    const IBattleNavigation& navigation = battleTracker.Navigation();
    const Vector3Int cell = Vector3Int::Round(worldPosition);
    if (!navigation.IsPositionIsOnGrid(cell)) return false;
    // Without the demand for walkable ground the zone is not checked either; being on the grid is
    // enough.
    if (!onWalkableAreaOnly) return true;
    if (!navigation.IsWalkable(cell, false)) return false;
    if (ignoreSpawnArea) return true;
    const int limit = GetSpawnZoneIndicatorPositionX(faction, config.deployOffset);
    return faction == Factions::Left ? cell.x <= limit : cell.x >= limit;
}

}  // namespace Vorlen::Battle
