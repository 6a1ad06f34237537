#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <optional>
#include <span>

#include "battle/DiscreteBattle/Units/UnitList.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

/// Which units a search of the battle's spots lets by, before its test by cell and width. Every field narrows.
struct SpotFilter {
    /// The sides are told apart as left, right and any other.
    static constexpr uint8_t LeftSide = 1, RightSide = 2, OtherSides = 4;

    /// Field by field: cheaper than comparing the groups as a whole.
    bool operator==(const SpotFilter& other) const {
        return availableForAggro == other.availableForAggro && sides == other.sides && except == other.except &&
               groups[0] == other.groups[0] && groups[1] == other.groups[1];
    }

    bool availableForAggro = false;  ///< Else every living unit may pass.
    uint8_t sides = LeftSide | RightSide | OtherSides;
    const UnitShell* except = nullptr;
    /// Both must hold the unit; a null group holds everyone.
    std::array<const UnitGroup*, 2> groups{};

    static uint8_t SidesOf(Factions side) {
        return side == Factions::Left ? LeftSide : side == Factions::Right ? RightSide : OtherSides;
    }
    /// False for a side other than left and right, which stays: the other sides share one set.
    bool DropSide(Factions side);
    void KeepSide(Factions side) { sides &= SidesOf(side); }
    /// False for a third group, which is left out. Inline, as every search names its groups anew.
    bool AddGroup(const UnitGroup* group) {
        if (!group) return true;
        for (const UnitGroup*& slot : groups) {
            if (!slot || slot == group) {
                slot = group;
                return true;
            }
        }
        return false;
    }
    /// The same judgement as the spots' sets make, read from the unit itself.
    bool Admits(const UnitShell& unit) const;
};

/// A list of units, marked by their places in the battle's list, so that asking whether a unit is in it reads no list.
/// The places must not change while it is asked, as they do when a unit leaves the battle's list.
class MarkedUnits {
public:
    explicit MarkedUnits(const UnitList& units);
    bool Contains(const UnitShell& unit) const;

private:
    const UnitList& units;  ///< Read for a unit without a place that can be marked.
    std::bitset<UNITS_CACHE_CAPACITY> marked;
};

/// Where each unit of the battle's list stands and what a search asks of it, packed tight and in the list's order,
/// with a set of its units for each side, for the living, for those open to aggro, for each unit group searched for,
/// and for each strip of the field along either ground axis. A search reads just the units in all the sets that it
/// names, and not the many that it would drop.
class UnitSpots {
public:
    /// Past as many units, a search reads every unit. The battles that the content allows stay below it.
    static constexpr size_t Capacity = 4096;

    UnitSpots();

    /// After the unit joined the end of the battle's list.
    void Add(UnitShell& unit);
    void Remove(UnitShell& unit);
    /// After the unit's cell changed.
    void Move(const UnitShell& unit);
    /// After the unit died, changed sides, or gained its first or lost its last immunity to aggro.
    void Refresh(const UnitShell& unit);
    void Clear();
    /// Empties the list without touching its units, which may be gone.
    void Forget();
    /// After a unit of the list gained its first visibility mask effect (+1) or lost its last (-1).
    void CountMasked(int change) { maskedUnits += change; }

    /// True when no unit of the list has a visibility mask effect, so that every unit has the mask 0.
    bool NoneMasked() const { return maskedUnits == 0; }
    /// False when no unit of the list on that side is a living building, so that no cell holds one.
    bool MayHoldBuilding(Factions side) const;
    /// The unit's cell as the list holds it, if the list holds the unit and the filter lets it by.
    std::optional<Vector3Int> AdmittedCell(const SpotFilter& filter, const UnitShell& unit) const;

    /// The blocks of strips that an area touches, the first and the last along each ground axis.
    struct Blocks {
        int firstColumn, lastColumn, firstRow, lastRow;

        /// Grows to take in the other's blocks too, and any between.
        void Take(const Blocks& other) {
            firstColumn = std::min(firstColumn, other.firstColumn);
            lastColumn = std::max(lastColumn, other.lastColumn);
            firstRow = std::min(firstRow, other.firstRow);
            lastRow = std::max(lastRow, other.lastRow);
        }
    };
    /// An area in which a search found no unit that its filter lets by, and how often units came near it until then.
    struct Vacancy {
        SpotFilter filter;
        Vector3Int center;
        int reach = 0;
        uint64_t era = 0;  ///< Of the list; 0 for none.
        Blocks blocks{};
        uint32_t arrivals = 0;
    };
    /// Vacancies that all held a moment ago, watched as one: the blocks that their areas touch, and their sides.
    struct Quiet {
        uint64_t era = 0;
        Blocks blocks{};
        uint8_t sides = 0;
        uint32_t arrivals = 0;
        int widest = 0;
    };
    /// Of vacancies that hold now, in those blocks and of those sides.
    Quiet Watch(const Blocks& blocks, uint8_t sides) const {
        return {era, blocks, sides, ArrivalsIn(sides, blocks), widest};
    }
    /// Whether the vacancies still hold for searches that ask as theirs did: no unit of their sides came into the
    /// blocks, joined the list or changed its state there, and none wider than any before joined the list.
    bool StaysQuiet(const Quiet& quiet) const {
        return quiet.era == era && spots.size() <= Capacity && quiet.widest == widest &&
               quiet.arrivals == ArrivalsIn(quiet.sides, quiet.blocks);
    }
    /// How many searches have read the list's units, so far in all its eras.
    uint64_t Visits() const { return visits; }

    /// Replaces the list's contents with the units that the filter lets by and whose cell and width pass the test, in
    /// the order of the list. The test's `Reach` tells how far from its `cell`, along either ground axis, it can pass a
    /// unit no wider than the given width.
    void Select(const auto& test, const SpotFilter& filter, UnitList& toFill) const {
        toFill.clear();
        Visit(filter, test.cell, test.Reach(widest), [&](UnitShell* unit, Vector3Int cell, int width) {
            if (test(cell, width)) toFill.push_back(unit);
            return true;
        });
    }
    /// The same, unless the vacancy tells that the search would find nobody again. A search that stays, a building's
    /// above all, finds nobody near tick after tick.
    void Select(const auto& test, const SpotFilter& filter, UnitList& toFill, Vacancy& vacancy) const {
        toFill.clear();
        const std::optional<int> reach = test.Reach(widest);
        if (reach && StillVacant(vacancy, filter, test.cell, *reach)) return;
        bool anyNear = false;
        Visit(filter, test.cell, reach, [&](UnitShell* unit, Vector3Int cell, int width) {
            anyNear = true;
            if (test(cell, width)) toFill.push_back(unit);
            return true;
        });
        if (reach && !anyNear) NoteVacant(vacancy, filter, test.cell, *reach);
    }
    /// The same for the units that the filter lets by, wherever they stand.
    void Select(const SpotFilter& filter, UnitList& toFill) const {
        toFill.clear();
        Visit(filter, {}, std::nullopt, [&](UnitShell* unit, Vector3Int, int) {
            toFill.push_back(unit);
            return true;
        });
    }
    /// How many units the same search would give, counted no further than `most`. `counted` holds what an earlier
    /// count found: when the search would give `most` of those again, that is the count, and no other unit is read.
    /// Else it is filled anew with the units counted.
    size_t Count(const auto& test, const SpotFilter& filter, size_t most, UnitList& counted) const {
        if (most == 0) return most;
        if (counted.size() >= most && GivesAll(test, filter, std::span(counted).first(most))) return most;
        counted.clear();
        Visit(filter, test.cell, test.Reach(WidestOf(filter)), [&](UnitShell* unit, Vector3Int cell, int width) {
            if (test(cell, width)) counted.push_back(unit);
            return counted.size() < most;
        });
        return counted.size();
    }
    /// The first unit that the same search would give and that `pick` takes, or null.
    UnitShell* Find(const auto& test, const SpotFilter& filter, auto pick) const {
        UnitShell* found = nullptr;
        Visit(filter, test.cell, test.Reach(widest), [&](UnitShell* unit, Vector3Int cell, int width) {
            if (!test(cell, width) || !pick(*unit)) return true;
            found = unit;
            return false;
        });
        return found;
    }
    /// The same of the units that the filter lets by, wherever they stand.
    UnitShell* Find(const SpotFilter& filter, auto pick) const {
        UnitShell* found = nullptr;
        Visit(filter, {}, std::nullopt, [&](UnitShell* unit, Vector3Int, int) {
            if (!pick(*unit)) return true;
            found = unit;
            return false;
        });
        return found;
    }
    /// After a search around the center, with that reach, that found no unit at all. A searcher on its way would not
    /// search there again, and marking costs more than a search: only a second search from the same cell marks.
    void NoteVacant(Vacancy& vacancy, const SpotFilter& filter, Vector3Int center, int reach) const {
        vacancy = vacancy.center == center ? MarkVacant(filter, center, reach) : Vacancy{.center = center};
    }
    /// Whether the same search would find no unit again: it does while no unit that it could let by came into a block
    /// of strips that its area touches, or joined the list or changed its state there.
    bool StillVacant(const Vacancy& vacancy, const SpotFilter& filter, Vector3Int center, int reach) const {
        return vacancy.center == center && vacancy.era == era && spots.size() <= Capacity && vacancy.reach == reach &&
               vacancy.filter == filter && vacancy.arrivals == ArrivalsIn(filter.sides, vacancy.blocks);
    }

    /// Calls `each` with the unit, cell and width of every unit that the filter lets by, in the order of the list,
    /// until it gives false: with a reach, of at least those as far from the center along either ground axis, and of
    /// few others.
    void Visit(const SpotFilter& filter, Vector3Int center, std::optional<int> reach, auto each) const {
        ++visits;
        if (spots.size() > Capacity) {
            for (const Spot& spot : spots) {
                if (filter.Admits(*spot.unit) && !each(spot.unit, spot.cell, spot.width)) return;
            }
            return;
        }
        // No set holds an index past the list, and most lists fit in the fewest words.
        if (spots.size() <= Few * 64) return VisitAmong(Candidates<Few>(filter, center, reach), each);
        VisitAmong(Candidates<Capacity / 64>(filter, center, reach), each);
    }

private:
    struct Spot {
        UnitShell* unit;
        Vector3Int cell;
        int width;
    };

    /// The words that most battles' lists fit in.
    static constexpr size_t Few = 4;

    /// A set of indices into the spots.
    struct Members {
        std::array<uint64_t, Capacity / 64> words{};

        void Set(size_t index, bool value);
        bool Has(size_t index) const { return (words[index / 64] >> (index % 64)) & 1; }
        /// Takes the index out, so that those above it move down one. The words from `used` on hold no member. Inline,
        /// since a unit's removal does this to every set.
        void Erase(size_t index, size_t used) {
            const size_t first = index / 64;
            const uint64_t below = (uint64_t{1} << (index % 64)) - 1;
            words[first] = (words[first] & below) | ((words[first] >> 1) & ~below);
            for (size_t word = first + 1; word < used; ++word) {
                words[word - 1] |= words[word] << 63;
                words[word] >>= 1;
            }
        }
    };

    struct GroupMembers {
        const UnitGroup* group;
        Members members;
        int widest = 1;  ///< Of the units that the set has held.
    };

    static constexpr int StripCells = 2;  ///< A power of 2.
    /// Along x and along z, as wide as a battlefield, as the outermost take in every cell beyond them.
    static constexpr int ColumnStrips = 72;
    static constexpr int RowStrips = 32;
    /// For each strip, the units in it and in every strip before it.
    template <int Count>
    using Strips = std::array<Members, Count>;

    static constexpr int BlockStrips = 8;
    static constexpr int ColumnBlocks = ColumnStrips / BlockStrips;
    static constexpr int RowBlocks = RowStrips / BlockStrips;
    /// For each column of blocks, how many came into each block and into every one before it in the column. A 0 before
    /// the first spares a test at the edge.
    using Arrivals = std::array<std::array<uint32_t, RowBlocks + 1>, ColumnBlocks>;

    Vacancy MarkVacant(const SpotFilter& filter, Vector3Int center, int reach) const;
    /// Of as many strips.
    static int StripOf(int64_t cell, int strips);
    /// Counts that a unit came into the block of its cell, joined the list there, or changed its state there.
    void Arrive(const UnitShell& unit, Vector3Int cell);
    /// Of the units on the sides, into the blocks. Counted, never falling, so that the same sum tells that none came.
    uint32_t ArrivalsIn(uint8_t sides, const Blocks& blocks) const {
        uint32_t sum = 0;
        for (; sides; sides &= sides - 1) {
            const Arrivals& side = arrivals[std::countr_zero(sides)];
            for (int column = blocks.firstColumn; column <= blocks.lastColumn; ++column) {
                sum += side[column][blocks.lastRow + 1] - side[column][blocks.firstRow];
            }
        }
        return sum;
    }
    /// Adds `change` to the count of living buildings of each side on which the sets hold the unit at the index as one.
    void CountBuilding(size_t index, int change);
    /// Moves the unit at the index from one strip to another; the number of strips stands for none.
    static void Shift(std::span<Members> strips, size_t index, int from, int to);
    /// The sets whose common members the filter lets by, but for its `except`: the living or those open to aggro on its
    /// sides, and its groups.
    std::array<const Members*, 3> SetsOf(const SpotFilter& filter) const {
        const Members& alive = (filter.availableForAggro ? available : living)[filter.sides];
        const auto inGroup = [&](const UnitGroup* group) { return group ? &MembersOf(*group) : &everyone; };
        const Members* inFirst = inGroup(filter.groups[0]);
        const GroupMembers* firstKnown = groups.data();
        const Members* inSecond = inGroup(filter.groups[1]);
        // A new second group may have moved the first.
        if (groups.data() != firstKnown) inFirst = inGroup(filter.groups[0]);
        return {&alive, inFirst, inSecond};
    }
    /// Whether the same search would give each of the units. Past the sets' capacity it says no.
    bool GivesAll(const auto& test, const SpotFilter& filter, std::span<UnitShell* const> units) const {
        if (spots.size() > Capacity) return false;
        const auto [alive, inFirst, inSecond] = SetsOf(filter);
        // The unit is read where the search is made, as this header knows no more of it than its name.
        return std::ranges::all_of(units, [&](const auto* unit) {
            const auto index = static_cast<size_t>(unit->SpotIndex());
            if (index >= spots.size() || spots[index].unit != unit || unit == filter.except) return false;
            const uint64_t bit = uint64_t{1} << (index % 64);
            const size_t word = index / 64;
            return (alive->words[word] & inFirst->words[word] & inSecond->words[word] & bit) &&
                   test(spots[index].cell, spots[index].width);
        });
    }
    /// Those that the filter lets by and, with a reach, whose strips lie within it along both ground axes: the first
    /// words of the set.
    template <size_t Words>
    std::array<uint64_t, Words> Candidates(const SpotFilter& filter, Vector3Int center, std::optional<int> reach) const;
    template <size_t Words>
    void VisitAmong(const std::array<uint64_t, Words>& near, auto each) const {
        for (size_t word = 0; word < Words; ++word) {
            for (uint64_t bits = near[word]; bits; bits &= bits - 1) {
                const Spot& spot = spots[word * 64 + std::countr_zero(bits)];
                if (!each(spot.unit, spot.cell, spot.width)) return;
            }
        }
    }
    const Members& MembersOf(const UnitGroup& group) const { return GroupOf(group).members; }
    const GroupMembers& GroupOf(const UnitGroup& group) const {
        if (group.memberBit >= 0 && group.memberBit < std::ssize(groupAt)) {
            const int8_t at = groupAt[group.memberBit];
            if (at >= 0 && groups[at].group == &group) return groups[at];
        }
        return Learn(group);
    }
    /// Finds or makes the group's set, and numbers it by the group's bit.
    const GroupMembers& Learn(const UnitGroup& group) const;
    /// Sets whether the unit at the index is in the group.
    void Enlist(GroupMembers& group, size_t index) const;
    /// Of the units that the filter could let by: a search for the soldiers of a group need not reach as far as the
    /// widest building.
    int WidestOf(const SpotFilter& filter) const {
        int most = widest;
        for (const UnitGroup* group : filter.groups) {
            if (group) most = std::min(most, GroupOf(*group).widest);
        }
        return most;
    }
    template <class F>
    void ForEachSet(F each);

    std::vector<Spot> spots;
    Strips<ColumnStrips> columns;  ///< By x.
    Strips<RowStrips> rows;        ///< By z.
    /// For each set of `SpotFilter::sides`, the living on those sides, and those of them open to aggro.
    std::array<Members, 8> living;
    std::array<Members, 8> available;
    Members buildings;
    /// For each side, by its bit's place, how many of the units in the sets are living buildings.
    std::array<int, 3> livingBuildings{};
    /// In the order first searched for; each search names its groups, so the order never reaches a result.
    mutable std::vector<GroupMembers> groups;
    /// For each group's bit, where it lies in `groups` if it does.
    mutable std::array<int8_t, 64> groupAt;
    static const Members everyone;
    static const Members nobody;
    /// For each side, by its bit's place.
    std::array<Arrivals, 3> arrivals{};
    /// Tells apart every list that was emptied, of all the battles, so that a vacancy of another is never trusted.
    uint64_t era;
    int widest = 1;  ///< Of the units that the list has held since it was last emptied.
    int maskedUnits = 0;
    mutable uint64_t visits = 0;
};

}  // namespace Vorlen::Battle
