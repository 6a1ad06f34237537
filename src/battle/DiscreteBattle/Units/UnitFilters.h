#pragma once

#include "battle/DiscreteBattle/Units/UnitList.h"
#include "battle/DiscreteBattle/Units/UnitSpots.h"
#include "core/Interfaces/IBattleUnit.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/EffectOverTime.h"
#include "data/SharedData/Cm/Cm.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/SharedData/UnitType.h"

namespace Vorlen::Battle {

class BattleTracker;

/// The search that every area effect starts with, of the units that the filter lets by.
class LivingUnitsInRange : public ScratchUnits {
public:
    LivingUnitsInRange(const BattleTracker& tracker, Vector3Int center, Cm maxRadius, const SpotFilter& filter = {});
};

/// Filters that narrow a list of units in place. The survivors keep their order.
namespace UnitFilters {

/// Written without a branch: in a mixed crowd the processor could not predict one.
template <class T>
void KeepIf(std::vector<T*>& units, auto test) {
    T** kept = units.data();
    for (T* unit : units) {
        *kept = unit;
        kept += test(*unit) ? 1 : 0;
    }
    units.resize(kept - units.data());
}

void ByAlive(UnitList& units);
void ByAggroAvailability(UnitList& units);
void ByEffectPresence(UnitList& units, EffectOverTimeType effectType);
void ByEffectAbsence(UnitList& units, EffectOverTimeType effectType);
void ByFaction(UnitList& units, Factions faction);
void ByFaction(std::vector<IBattleUnit*>& units, Factions faction);
void ByUnitType(UnitList& units, UnitType unitType);
void ByUnitTypeGroup(UnitList& units, UnitTypeGroup unitTypeGroup);

/// Whether a unit that far off and that wide is in range. Half of its width counts toward the radius.
inline bool IsInRange(Vector3Int offset, int width, Cm maxRadius) {
    const Cm reach = maxRadius + Cm::IntToCm(width) / 2;
    return !(Cm::SquareIntToSquareCm(offset.SqrMagnitude()) > reach * reach);
}
void ByRange(UnitList& units, Vector3Int center, Cm maxRadius);

/// Without a group, everyone is in it.
bool IsInGroup(const UnitShell& unit, const UnitGroup* group);
/// Which groups one unit is in, learnt as it is asked: a group's bit says whether the answer is known, and what it is.
class GroupMembership {
public:
    bool Test(const UnitGroup& group, const LinkToUnit& unit) {
        if (group.memberBit < 0) return group.IsValidForGroup(unit);
        const uint64_t bit = uint64_t{1} << group.memberBit;
        if (!(known & bit)) {
            known |= bit;
            if (group.IsValidForGroup(unit)) members |= bit;
        }
        return (members & bit) != 0;
    }

private:
    uint64_t known = 0;
    uint64_t members = 0;
};
/// Without a group, everyone stays.
void ByUnitGroup(UnitList& units, const UnitGroup* filter);
/// The group of the searcher's `TargetPriority` effect, or null.
std::shared_ptr<const UnitGroup> PriorityGroup(const UnitShell& searcher);

/// Passes the units whose visibility mask is the searcher's. The unit after one that fails passes untested, whatever
/// its mask; recorded battles depend on that. It keeps count, so it must see the units once each, in their order.
class SameVisibility {
public:
    explicit SameVisibility(const UnitShell& searcher);
    bool operator()(const UnitShell& unit);

private:
    int mask;
    bool passNext = false;
};
void ByVisibilityMask(UnitList& units, const UnitShell& searcher);

/// Two filters in a row, so that neither flag keeps both sides and both flags keep nobody.
void BySideFlags(UnitList& units, Factions ownSide, bool onlyAllies, bool onlyEnemies);

/// Null for an empty link.
std::shared_ptr<const UnitGroup> LoadGroup(const LinkToUnitGroup& link);

}  // namespace UnitFilters

}  // namespace Vorlen::Battle
