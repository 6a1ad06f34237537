#pragma once

#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Battlefield.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Data {
struct GameSettingsBattle;
}

namespace Vorlen::inline Core {

class IBattleUnit;
/// A cell's units. Their room comes from one block for the whole grid.
using Occupants = std::pmr::vector<IBattleUnit*>;

/// The battle's grid of cells: where each side walks, who stands where, what blocks sight, and paths.
class IBattleNavigation {
public:
    virtual ~IBattleNavigation() = default;

    /// Starts a battle, and forgets the last one.
    virtual void Init(const GameSettingsBattle& gameSettingsBattle,
                      std::span<const BattleFieldObstacle> battleFieldObstacles) = 0;
    virtual void RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle) = 0;
    /// `GetDirection` works only from here on.
    virtual void InitialRegistrationCompleted() = 0;

    /// The cell's own list, in order of arrival; it changes when units move.
    virtual const Occupants& GetOccupants(Vector3Int position) const = 0;
    virtual bool IsWalkable(Vector3Int position, bool allowWalkThroughDestructibles) const = 0;
    virtual bool IsVisibilityBlocked(Vector3Int position) const = 0;
    /// Whether a cell of the box that the two cells span, along the ground, blocks sight.
    virtual bool IsVisibilityBlockedWithin(Vector3Int corner, Vector3Int otherCorner) const = 0;
    /// The first living building of `faction` on the cell.
    virtual IBattleUnit* GetDestroyableObstacleThatBlocksTheWay(Vector3Int position, Factions faction) const = 0;
    virtual bool IsPositionIsOnGrid(Vector3Int position) const = 0;
    virtual void PushOccupants(IBattleUnit* pusher, bool interruptCurrentTasks, int pushPowerBonus) = 0;
    virtual std::string GetDetailsAtPosition(Vector3Int position) const = 0;
    virtual int GetOtherOccupantsCount(Vector3Int position, const IBattleUnit* unit, bool exceptMovingUnits) const = 0;
    /// Only rounds and clamps: the cell may lie under an obstacle.
    virtual Vector3Int GetClosestWalkablePoint(Vector3 position) const = 0;
    /// The side's step toward the cell where the opposing gorlass was spawned.
    virtual Vector3Int GetDirection(Vector3Int position, Factions faction) const = 0;
    /// The cells after `from`, up to and including `to`; the next call refills the same list. Throws when it finds no
    /// path.
    virtual const std::vector<Vector3Int>& BuildPath(Vector3Int from, Vector3Int to) = 0;
    /// Both bounds are included; its y is the cells' z.
    virtual RectInt Area() const = 0;
};

}  // namespace Vorlen::inline Core
