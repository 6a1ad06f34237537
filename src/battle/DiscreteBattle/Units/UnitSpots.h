#pragma once

#include <array>
#include <bit>
#include <optional>

#include "battle/DiscreteBattle/Units/UnitList.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

/// Where each unit of the battle's list stands, packed tight and in the list's order, and which of them stand in each
/// strip of the field along either ground axis. A search by distance reads just the units in the strips near enough,
/// and not the many that it would drop.
class UnitSpots {
public:
    UnitSpots() { spots.reserve(UNITS_CACHE_CAPACITY); }

    /// After the unit joined the end of the battle's list.
    void Add(UnitShell& unit);
    void Remove(UnitShell& unit);
    /// After the unit's cell changed.
    void Move(const UnitShell& unit);
    void Clear();
    /// Empties the list without touching its units, which may be gone.
    void Forget();
    /// After a unit of the list gained its first visibility mask effect (+1) or lost its last (-1).
    void CountMasked(int change) { maskedUnits += change; }

    /// True when no unit of the list has a visibility mask effect, so that every unit has the mask 0.
    bool NoneMasked() const { return maskedUnits == 0; }

    /// Replaces the list's contents with the units whose cell and width pass the test, in the order of the list. The
    /// test's `Reach` tells how far from its `cell`, along either ground axis, it can pass a unit no wider than the
    /// given width.
    void Select(const auto& test, UnitList& toFill) const {
        toFill.clear();
        const std::optional<int> reach = test.Reach(widest);
        const Vector3Int center = test.cell;
        if (!reach || spots.size() > UNITS_CACHE_CAPACITY) {
            for (const Spot& spot : spots) {
                if (test(spot.cell, spot.width)) toFill.push_back(spot.unit);
            }
            return;
        }
        const Members near = Within(columns, center.x, *reach) & Within(rows, center.z, *reach);
        // Without a branch, like `UnitFilters::KeepIf`: nearby, the test passes and fails at random.
        toFill.resize(near.Count());
        UnitShell** kept = toFill.data();
        for (size_t word = 0; word < near.words.size(); ++word) {
            for (uint64_t bits = near.words[word]; bits; bits &= bits - 1) {
                const Spot& spot = spots[word * 64 + std::countr_zero(bits)];
                *kept = spot.unit;
                kept += test(spot.cell, spot.width) ? 1 : 0;
            }
        }
        toFill.resize(kept - toFill.data());
    }

private:
    struct Spot {
        UnitShell* unit;
        Vector3Int cell;
        int width;
    };

    /// A set of indices into the spots.
    struct Members {
        std::array<uint64_t, UNITS_CACHE_CAPACITY / 64> words{};

        void Set(size_t index, bool value);
        Members& operator|=(const Members& other);
        Members operator&(const Members& other) const;
        size_t Count() const;
    };

    static constexpr int StripCells = 4;
    static constexpr int Strips = 32;  ///< The outermost take in every cell beyond them.
    using Strip = std::array<Members, Strips>;

    static int StripOf(int cell);
    static Members Within(const Strip& strips, int center, int reach);
    void Mark(size_t index, bool value);

    std::vector<Spot> spots;
    Strip columns;   ///< By x.
    Strip rows;      ///< By z.
    int widest = 1;  ///< Of the units that the list has held since it was last emptied.
    int maskedUnits = 0;
};

}  // namespace Vorlen::Battle
