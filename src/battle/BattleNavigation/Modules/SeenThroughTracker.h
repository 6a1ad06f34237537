#pragma once

#include <unordered_map>

#include "battle/BattleNavigation/Array2D.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "engine/base/Event.h"

namespace Vorlen::Battle {

/// Knows which cells block sight: those under the battlefield's obstacles, and those under units that do.
class SeenThroughTracker final : public Object {
public:
    explicit SeenThroughTracker(RectInt area);

    /// After `Calculate`.
    Event<> OnRefresh;

    void AddEternalObstacles(std::span<const BattleFieldObstacle> obstacles);
    /// The unit blocks sight only from the next `Calculate` on, which each blocker's death brings too.
    void RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle);
    void Calculate();

    bool IsVisibilityBlocked(Vector3Int position) const;
    /// Whether a cell of the box that the two cells span, along the ground, blocks sight; without one, no line between
    /// them is blocked. It costs the same for every box.
    bool IsVisibilityBlockedWithin(Vector3Int corner, Vector3Int otherCorner) const;
    std::string GetDetailsAtPosition(Vector3Int position) const;

private:
    RectInt area;
    Array2D<bool> defaultSeenThrough;
    Array2D<bool> dynamicSeenThrough;
    std::unordered_map<const IBattleUnit*, std::vector<Vector3Int>> unitOccupiedAreas;
    /// For each corner between cells, how many cells toward lower x and lower z block sight: a summed-area table
    /// with a row and a column of zeros in front.
    std::vector<int> blockedBefore;

    void CountBlocked();
    int BlockedBefore(int column, int row) const;
};

}  // namespace Vorlen::Battle
