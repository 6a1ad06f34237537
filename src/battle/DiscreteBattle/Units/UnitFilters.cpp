/*
 * Narrows lists of units by state, side, type, range, group and visibility, and runs the radius
 * search for area effects. The list filters hand a test to KeepIf, which compacts the list in
 * place, so they can be applied one after another. LivingUnitsInRange fills a new list from the
 * tracker's spots instead, using the same range rule as ByRange.
 */
#include "battle/DiscreteBattle/Units/UnitFilters.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"

namespace Vorlen::Battle {

namespace {

/// `IsInRange` as a test of the battle's spots.
struct WithinRadius {
    Vector3Int cell;
    Cm maxRadius;

    bool operator()(Vector3Int other, int width) const {
        return UnitFilters::IsInRange(other - cell, width, maxRadius);
    }
    /// Empty for a radius whose square could overflow, or that is negative.
    std::optional<int> Reach(int widest) const {
        // 10000 itself still passes: its square, 100 million, fits in 32 bits with room left for
        // the width.
        if (maxRadius.Value() < 0 || maxRadius.Value() > 10000) return std::nullopt;
        // In cells, at 100 to the cell. The division cuts off the fraction and the 1 makes up for
        // it: radius 300 and width 3 give 450 / 100 + 1 = 5, which covers the true 4.5.
        return (maxRadius + Cm::IntToCm(widest) / 2).Value() / 100 + 1;
    }
};

}  // namespace

LivingUnitsInRange::LivingUnitsInRange(const BattleTracker& tracker, Vector3Int center, Cm maxRadius,
                                       const SpotFilter& filter) {
    // The base list is already built at this point, so it can be passed on to take the results.
    tracker.Spots().Select(WithinRadius{center, maxRadius}, filter, *this);
}

void UnitFilters::ByAlive(UnitList& units) {
    KeepIf(units, [](const UnitShell& unit) { return unit.IsLiving(); });
}

void UnitFilters::ByAggroAvailability(UnitList& units) {
    KeepIf(units, [](const UnitShell& unit) { return unit.IsAvailableForAggro(); });
}

void UnitFilters::ByEffectPresence(UnitList& units, EffectOverTimeType effectType) {
    KeepIf(units, [=](const UnitShell& unit) { return unit.HasEffect(effectType); });
}

void UnitFilters::ByEffectAbsence(UnitList& units, EffectOverTimeType effectType) {
    KeepIf(units, [=](const UnitShell& unit) { return !unit.HasEffect(effectType); });
}

void UnitFilters::ByFaction(UnitList& units, Factions faction) {
    KeepIf(units, [=](const UnitShell& unit) { return unit.Faction() == faction; });
}

void UnitFilters::ByFaction(std::vector<IBattleUnit*>& units, Factions faction) {
    KeepIf(units, [=](const IBattleUnit& unit) { return unit.Faction() == faction; });
}

void UnitFilters::ByUnitType(UnitList& units, UnitType unitType) {
    KeepIf(units, [=](const UnitShell& unit) { return unit.Stats().unitType == unitType; });
}

void UnitFilters::ByUnitTypeGroup(UnitList& units, UnitTypeGroup unitTypeGroup) {
    KeepIf(units, [=](const UnitShell& unit) { return unit.TypeGroup() == unitTypeGroup; });
}

void UnitFilters::ByRange(UnitList& units, Vector3Int center, Cm maxRadius) {
    // A unit exactly at the edge of the reach stays in.
    KeepIf(units, [=](const UnitShell& unit) { return IsInRange(unit.Cell() - center, unit.Width(), maxRadius); });
}

bool UnitFilters::IsInGroup(const UnitShell& unit, const UnitGroup* group) {
    return !group || unit.IsInGroup(*group);
}

void UnitFilters::ByUnitGroup(UnitList& units, const UnitGroup* filter) {
    if (filter) KeepIf(units, [=](const UnitShell& unit) { return unit.IsInGroup(*filter); });
}

std::shared_ptr<const UnitGroup> UnitFilters::PriorityGroup(const UnitShell& searcher) {
    const LinkToUnitGroup* priority = searcher.TryGetPriorityTargetGroup();
    // Null both without such an effect and when its link is empty. Callers that pass the raw
    // pointer to a filter must hold the shared one meanwhile.
    return priority ? LoadGroup(*priority) : nullptr;
}

UnitFilters::SameVisibility::SameVisibility(const UnitShell& searcher) : mask(searcher.GetVisibilityMask()) {}

bool UnitFilters::SameVisibility::operator()(const UnitShell& unit) {
    // For a searcher with mask 1, units with masks 1, 2, 2, 2, 1 give pass, fail, pass, fail,
    // pass: the third and the fifth go through untested. The exchange clears the flag, so one
    // failure lets one unit by.
    if (std::exchange(passNext, false)) return true;
    passNext = unit.GetVisibilityMask() != mask;
    return !passNext;
}

void UnitFilters::ByVisibilityMask(UnitList& units, const UnitShell& searcher) {
    // A new filter for each list, so a failure at the end of one list does not carry over to the
    // next.
    KeepIf(units, SameVisibility(searcher));
}

void UnitFilters::BySideFlags(UnitList& units, Factions ownSide, bool onlyAllies, bool onlyEnemies) {
    if (onlyAllies) ByFaction(units, ownSide);
    if (onlyEnemies) ByFaction(units, Invert(ownSide));
}

std::shared_ptr<const UnitGroup> UnitFilters::LoadGroup(const LinkToUnitGroup& link) {
    return link.HasValue() ? Services::ConfigManager().GetUnitGroup(link) : nullptr;
}

}  // namespace Vorlen::Battle
