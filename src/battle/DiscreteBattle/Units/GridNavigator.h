#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/base/VectorInt.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class UnitShell;

/// The cells that a unit is about to walk through, the next one first.
class GridNavigator final : public Component {
public:
    void Init(UnitShell& owner);

    /// Without a destination, follows the flow field of the owner's side: forward, or back while it retreats.
    void MakePath(std::optional<Vector3Int> destination, bool ignorePathFinder);
    void MakeLinePath(Vector3Int from, Vector3Int to);
    void ResetPath() {
        path.clear();
        next = 0;
    }

    bool HasNextPoint() const { return next < path.size(); }
    Vector3Int GetNextPoint();
    void SkipNextPoint() { GetNextPoint(); }
    bool Has2PointsInSameDirection(Vector3Int currentPosition) const;
    /// Whether the owner stands on the cell that the flow field it follows leads to, where it gives no step.
    bool StandsAtFlowFieldGoal() const;

    /// An enemy building on the owner's cell or on the next one toward the opponent, or null.
    UnitShell* GetDestroyableObstaclesThatBlocksTheWay() const;

private:
    void FollowFlowField();
    Factions FlowFieldSide() const;

    /// The cells from `next` on are still ahead; those before it were walked, and are not taken out one by one.
    std::vector<Vector3Int> path;
    size_t next = 0;
    UnitShell* owner = nullptr;
};

}  // namespace Vorlen::Battle
