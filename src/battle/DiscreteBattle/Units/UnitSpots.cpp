/*
 * Keeps a list of a battle's units and, for places below Capacity, bit sets in which one bit
 * stands for one place, so that a search combines words instead of reading units. Add gives a unit
 * its place; after that Move has to follow a change of its cell, and Refresh a change of its side,
 * life or availability. Remove closes the gap, so later units change their places. Beside the sets
 * run counts of arrivals per block, which MarkVacant stores to let a fruitless search be
 * recognised as still valid.
 */
#include "battle/DiscreteBattle/Units/UnitSpots.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

// Only Left and Right can be dropped. For another side the filter stays as it was, and false tells
// the caller so.
bool SpotFilter::DropSide(Factions side) {
    if (side != Factions::Left && side != Factions::Right) return false;
    sides &= ~SidesOf(side);
    return true;
}

bool SpotFilter::Admits(const UnitShell& unit) const {
    const bool alive = availableForAggro ? unit.IsAvailableForAggro() : unit.IsLiving();
    // Every group has to match; with no groups all_of is true and nobody is turned away.
    const bool inGroups =
        std::ranges::all_of(groups, [&](const UnitGroup* group) { return UnitFilters::IsInGroup(unit, group); });
    return alive && (sides & SidesOf(unit.Faction())) && &unit != except && inGroups;
}

MarkedUnits::MarkedUnits(const UnitList& units) : units(units) {
    for (const UnitShell* unit : units) {
        // An index of -1 becomes the largest size_t in the cast and fails the test, so a unit
        // without a place is left to the list search in Contains.
        if (static_cast<size_t>(unit->SpotIndex()) < UNITS_CACHE_CAPACITY) marked.set(unit->SpotIndex());
    }
}

bool MarkedUnits::Contains(const UnitShell& unit) const {
    const auto index = static_cast<size_t>(unit.SpotIndex());
    // A unit with a place is in the list just when its place is marked: it has no other.
    if (index < UNITS_CACHE_CAPACITY) return marked.test(index);
    return std::ranges::find(units, &unit) != units.end();
}

void UnitSpots::Members::Set(size_t index, bool value) {
    const uint64_t bit = uint64_t{1} << (index % 64);
    words[index / 64] = value ? words[index / 64] | bit : words[index / 64] & ~bit;
}

// Stands in for a strip set when a search has no reach: "and everyone, and not nobody" leaves the
// other sets' result unchanged.
const UnitSpots::Members UnitSpots::everyone = [] {
    Members all;
    all.words.fill(~uint64_t{0});
    return all;
}();
const UnitSpots::Members UnitSpots::nobody;

namespace {

// Numbers are unique across threads and start at 1, so no list ever has era 0.
uint64_t NewEra() {
    static std::atomic<uint64_t> eras;
    return ++eras;
}

}  // namespace

UnitSpots::UnitSpots() : era(NewEra()) {
    spots.reserve(UNITS_CACHE_CAPACITY);
    // A battle searches for a handful of groups; a new one is then no allocation in the middle of a tick.
    groups.reserve(32);
    groupAt.fill(-1);
}

// Strips are counted from the middle: with 8 strips, cell 0 falls in strip 4 and cell -1 in strip
// 3. Cells beyond the covered band are clamped into the outermost strips, so units there are still
// found.
int UnitSpots::StripOf(int64_t cell, int strips) {
    // Rounds toward minus infinity, so that the strips either side of 0 are as wide as the others.
    const int64_t strip = (cell >> std::countr_zero(unsigned{StripCells})) + strips / 2;
    return static_cast<int>(std::clamp<int64_t>(strip, 0, strips - 1));
}

// The sets are cumulative: strips[s] holds the units whose strip is s or lower. Going from 5 to 3
// sets the bit in 3 and 4, and going back clears it there. A unit not yet entered comes from one
// past the last strip, which sets its own strip and all above.
void UnitSpots::Shift(std::span<Members> strips, size_t index, int from, int to) {
    for (int strip = std::min(from, to); strip < std::max(from, to); ++strip) strips[strip].Set(index, to < from);
}

// Works in whole strips, so the result may hold units somewhat beyond the reach. Only places below
// Words * 64 are covered.
template <size_t Words>
std::array<uint64_t, Words> UnitSpots::Candidates(const SpotFilter& filter, Vector3Int center,
                                                  std::optional<int> reach) const {
    const auto [alive, inFirst, inSecond] = SetsOf(filter);
    // Those up to the strip that the reach comes to, and those before the strip that it comes to the other way.
    const auto within = [&](const auto& strips, int middle) {
        if (!reach) return std::pair(&everyone, &nobody);
        const int count = static_cast<int>(strips.size());
        const int first = StripOf(int64_t{middle} - *reach, count);
        // With cumulative sets, strips 2 to 4 are set 4 without set 1; from strip 0 there is
        // nothing to take away.
        return std::pair(&strips[StripOf(int64_t{middle} + *reach, count)], first > 0 ? &strips[first - 1] : &nobody);
    };
    const auto [toColumn, beforeColumn] = within(columns, center.x);
    const auto [toRow, beforeRow] = within(rows, center.z);

    std::array<uint64_t, Words> found;
    for (size_t word = 0; word < Words; ++word) {
        found[word] = alive->words[word] & inFirst->words[word] & inSecond->words[word] & toColumn->words[word] &
                      ~beforeColumn->words[word] & toRow->words[word] & ~beforeRow->words[word];
    }
    if (filter.except && static_cast<size_t>(filter.except->SpotIndex()) < Words * 64) {
        const auto index = static_cast<size_t>(filter.except->SpotIndex());
        found[index / 64] &= ~(uint64_t{1} << (index % 64));
    }
    return found;
}

// The template's body is in this source file, so these are the sizes that other translation units
// can link to.
template std::array<uint64_t, UnitSpots::Few> UnitSpots::Candidates(const SpotFilter&, Vector3Int,
                                                                    std::optional<int>) const;
template std::array<uint64_t, UnitSpots::Capacity / 64> UnitSpots::Candidates(const SpotFilter&, Vector3Int,
                                                                              std::optional<int>) const;

void UnitSpots::Arrive(const UnitShell& unit, Vector3Int cell) {
    const int block = StripOf(cell.x, ColumnStrips) / BlockStrips;
    auto& column = arrivals[std::countr_zero(SpotFilter::SidesOf(unit.Faction()))][block];
    // Each column keeps running sums: entry r counts the arrivals in the row blocks below r. The
    // arrivals in blocks 2 to 4 are then entry 5 minus entry 2, without a loop over rows.
    for (int row = StripOf(cell.z, RowStrips) / BlockStrips + 1; row <= RowBlocks; ++row) ++column[row];
}

UnitSpots::Vacancy UnitSpots::MarkVacant(const SpotFilter& filter, Vector3Int center, int reach) const {
    // Past the sets' capacity, a unit's step is not counted.
    if (spots.size() > Capacity) return {};
    const auto along = [&](int64_t middle, int strips) {
        return std::pair(StripOf(middle - reach, strips) / BlockStrips, StripOf(middle + reach, strips) / BlockStrips);
    };
    const auto [firstColumn, lastColumn] = along(center.x, ColumnStrips);
    const auto [firstRow, lastRow] = along(center.z, RowStrips);
    const Blocks blocks{firstColumn, lastColumn, firstRow, lastRow};
    // The era and the arrival count are stored as they stand now; a later arrival of these sides
    // in these blocks makes the count differ.
    return {filter, center, reach, era, blocks, ArrivalsIn(filter.sides, blocks)};
}

// Membership is worked out for all placed units on a group's first use; Add and Remove keep it up
// to date from then on.
const UnitSpots::GroupMembers& UnitSpots::Learn(const UnitGroup& group) const {
    const bool numbered = group.memberBit >= 0 && group.memberBit < std::ssize(groupAt);
    auto known = std::ranges::find(groups, &group, &GroupMembers::group);
    if (known == groups.end()) {
        known = groups.insert(known, {&group, {}});
        for (size_t index = 0; index < std::min(spots.size(), Capacity); ++index) Enlist(*known, index);
    }
    // groupAt holds int8_t, so a group at position 128 or later gets no shortcut and is found by
    // the linear search above.
    if (numbered && known - groups.begin() <= std::numeric_limits<int8_t>::max()) {
        groupAt[group.memberBit] = static_cast<int8_t>(known - groups.begin());
    }
    return *known;
}

void UnitSpots::Enlist(GroupMembers& group, size_t index) const {
    const Spot& spot = spots[index];
    const bool member = UnitFilters::IsInGroup(*spot.unit, group.group);
    group.members.Set(index, member);
    // Only grows: when the widest member leaves, the value stays, which is too large but never too
    // small.
    if (member) group.widest = std::max(group.widest, spot.width);
}

bool UnitSpots::MayHoldBuilding(Factions side) const {
    // The counts cover only places below Capacity, so a longer list has to answer "maybe".
    return spots.size() > Capacity || livingBuildings[std::countr_zero(SpotFilter::SidesOf(side))] > 0;
}

// Reads the living sets as they are at the call. A change to them therefore needs a call with -1
// before it and one with 1 after it.
void UnitSpots::CountBuilding(size_t index, int change) {
    if (!buildings.Has(index)) return;
    for (uint8_t side = 1; side <= SpotFilter::OtherSides; side <<= 1) {
        if (living[side].Has(index)) livingBuildings[std::countr_zero(side)] += change;
    }
}

std::optional<Vector3Int> UnitSpots::AdmittedCell(const SpotFilter& filter, const UnitShell& unit) const {
    const auto index = static_cast<size_t>(unit.SpotIndex());
    // The index may be -1 or belong to another list, so the place must also point back to this
    // very unit.
    if (index >= spots.size() || spots[index].unit != &unit || !filter.Admits(unit)) return std::nullopt;
    return spots[index].cell;
}

template <class F>
void UnitSpots::ForEachSet(F each) {
    for (Members& strip : columns) each(strip);
    for (Members& strip : rows) each(strip);
    for (Members& set : living) each(set);
    for (Members& set : available) each(set);
    each(buildings);
    for (GroupMembers& group : groups) each(group.members);
}

void UnitSpots::Add(UnitShell& unit) {
    const size_t index = spots.size();
    unit.SpotIndex() = static_cast<int>(index);
    spots.push_back({&unit, unit.Cell(), unit.Width()});
    widest = std::max(widest, unit.Width());
    if (unit.HasEffect(EffectOverTimeType::VisibilityMask)) ++maskedUnits;
    if (index >= Capacity) return;
    // Has to come before Refresh, since CountBuilding skips a unit that is not marked here.
    buildings.Set(index, unit.IsBuilding());
    Shift(columns, index, ColumnStrips, StripOf(unit.Cell().x, ColumnStrips));
    Shift(rows, index, RowStrips, StripOf(unit.Cell().z, RowStrips));
    for (GroupMembers& group : groups) Enlist(group, index);
    Refresh(unit);
}

void UnitSpots::Remove(UnitShell& unit) {
    if (unit.HasEffect(EffectOverTimeType::VisibilityMask)) --maskedUnits;
    const auto index = static_cast<size_t>(std::exchange(unit.SpotIndex(), -1));
    // No set holds an index past the list, so most battles shift fewer words than the sets have.
    const size_t used = std::min((spots.size() + 63) / 64, Members{}.words.size());
    spots.erase(spots.begin() + static_cast<ptrdiff_t>(index));
    for (size_t later = index; later < spots.size(); ++later) --spots[later].unit->SpotIndex();
    if (index < Capacity) {
        // Must precede the erasing, after which this bit belongs to the next unit.
        CountBuilding(index, -1);
        ForEachSet([&](Members& set) { set.Erase(index, used); });
    }
    // The unit that now fills the last place had none in the sets.
    if (spots.size() >= Capacity) {
        // It came down from place Capacity, so it is entered as in Add. If the removed place was
        // itself past the sets, this only repeats what they hold.
        UnitShell& moved = *spots[Capacity - 1].unit;
        buildings.Set(Capacity - 1, moved.IsBuilding());
        Shift(columns, Capacity - 1, ColumnStrips, StripOf(moved.Cell().x, ColumnStrips));
        Shift(rows, Capacity - 1, RowStrips, StripOf(moved.Cell().z, RowStrips));
        for (GroupMembers& group : groups) Enlist(group, Capacity - 1);
        Refresh(moved);
    }
}

void UnitSpots::Move(const UnitShell& unit) {
    const auto index = static_cast<size_t>(unit.SpotIndex());
    Spot& spot = spots[index];
    // The list's own cell is the old position, so the caller need not pass it. It is updated even
    // for units past the sets.
    const Vector3Int from = std::exchange(spot.cell, unit.Cell());
    if (index >= Capacity) return;
    // Most steps stay inside both strips.
    const auto shift = [&](auto& strips, int64_t before, int64_t after) {
        const int fromStrip = StripOf(before, static_cast<int>(strips.size()));
        const int toStrip = StripOf(after, static_cast<int>(strips.size()));
        if (fromStrip != toStrip) Shift(strips, index, fromStrip, toStrip);
        return fromStrip != toStrip;
    };
    // Only a step into another strip can bring a unit into an area; one out of it cannot fill an empty one.
    const bool newColumn = shift(columns, from.x, spot.cell.x);
    // Kept apart from the test below, because a short-circuiting || would skip the row sets
    // whenever the column changed.
    const bool newRow = shift(rows, from.z, spot.cell.z);
    if (newColumn || newRow) Arrive(unit, spot.cell);
}

// Counts as an arrival, since a unit that changes side or becomes available can fill an empty area
// without a step. A death counts too, which costs at most a needless new search.
void UnitSpots::Refresh(const UnitShell& unit) {
    const auto index = static_cast<size_t>(unit.SpotIndex());
    if (index >= Capacity) return;
    Arrive(unit, spots[index].cell);
    CountBuilding(index, -1);
    const uint8_t side = SpotFilter::SidesOf(unit.Faction());
    for (size_t sides = 0; sides < living.size(); ++sides) {
        // The sets are indexed by a mask of sides: a unit with side bit 1 goes into sets 1, 3, 5
        // and so on, so one lookup serves any combination. Set 0 stays empty.
        living[sides].Set(index, (sides & side) && unit.IsLiving());
        available[sides].Set(index, (sides & side) && unit.IsAvailableForAggro());
    }
    CountBuilding(index, 1);
}

// Writes to every listed unit, so they must all still exist; Forget touches none of them.
void UnitSpots::Clear() {
    for (const Spot& spot : spots) spot.unit->SpotIndex() = -1;
    Forget();
}

void UnitSpots::Forget() {
    spots.clear();
    ForEachSet([](Members& set) { set = {}; });
    groups.clear();
    groupAt.fill(-1);
    arrivals = {};
    livingBuildings = {};
    // The arrival counts restart at zero and could match an old vacancy's by chance; the new era
    // tells them apart.
    era = NewEra();
    widest = 1;
    maskedUnits = 0;
}

}  // namespace Vorlen::Battle
