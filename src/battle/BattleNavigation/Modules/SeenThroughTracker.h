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
    std::string GetDetailsAtPosition(Vector3Int position) const;

private:
    RectInt area;
    Array2D<bool> defaultSeenThrough;
    Array2D<bool> dynamicSeenThrough;
    std::unordered_map<const IBattleUnit*, std::vector<Vector3Int>> unitOccupiedAreas;
};

}  // namespace Vorlen::Battle
