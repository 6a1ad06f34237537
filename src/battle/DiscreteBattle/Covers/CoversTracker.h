#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

class Cover;

/// The covers that stand in one battle.
class CoversTracker {
public:
    void Register(Cover& cover) { covers.push_back(&cover); }
    void Unregister(Cover& cover);

    /// The side's nearest cover with a free slot within the notice distance, or null. Of two equally near, the later.
    Cover* GetClosestAvailableCover(Vector3Int searchPosition, Factions faction);

private:
    std::vector<Cover*> covers;
    std::optional<int> maxNoticeDistanceSq;
};

}  // namespace Vorlen::Battle
