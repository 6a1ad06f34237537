#pragma once

#include <deque>

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/scene/Template.h"

namespace Vorlen::inline Data {
struct UnitFull;
}

namespace Vorlen::Battle {

class BattleTracker;
class UnitShell;

/// The shells of one battle that are not on the field, in a pool for each level-scaled configuration. A shell keeps
/// some state from one life to the next, so the order of reuse, last in first out, is part of the result.
class UnitPools {
public:
    explicit UnitPools(BattleTracker& battleTracker);

    /// Makes shells for `poolSize` squads, unless the configuration has its pool already.
    void CreateUnitPool(const std::shared_ptr<const UnitFull>& unitFull, Factions faction, int poolSize);
    /// An active shell of that side. A pool that has run dry grows by one.
    UnitShell& GetUnitFromPool(const std::shared_ptr<const UnitFull>& unitFull, Factions faction);
    void ReturnUnitToPool(UnitShell& shell);
    /// Destroys the waiting shells; those on the field go with the scene.
    void Release();

private:
    struct UnitPool {
        std::shared_ptr<const UnitFull> unitFull;
        Factions faction;
        std::vector<Handle<UnitShell>> shells = {};
        /// The battle view that each new shell shows, looked up for the pool's first shell.
        std::shared_ptr<const Template> view = nullptr;
        bool viewLookedUp = false;
    };

    UnitPool* Find(const UnitFull& unitFull);
    UnitPool& AddPool(const std::shared_ptr<const UnitFull>& unitFull, Factions faction, int poolSize);
    void IncreasePool(UnitPool& pool);
    static const Template* View(UnitPool& pool);

    BattleTracker& battleTracker;
    std::shared_ptr<const Template> unitShellTemplate;
    std::deque<UnitPool> pools;
    /// The configuration of each pool, in the same order: every spawn and every fallen unit looks its pool up.
    std::vector<const UnitFull*> configs;
    /// Where `Find` found a pool last.
    size_t lastFound = 0;
};

}  // namespace Vorlen::Battle
