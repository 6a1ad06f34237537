/*
 * Finds a shortest path on the grid by repeated sweeps over a box around both ends. Settle fixes
 * cells whose way from the start plus the estimate to the end equals the expected length, and
 * raises that length when a sweep fixes none. Once the end is settled, PlainPathSearch follows
 * StepBack from there to the start.
 */
#include "battle/support/PlainPathSearch.h"

#include "battle/BattleNavigation/Array2D.h"
#include "engine/base/Log.h"

namespace Vorlen::Testing {

namespace {

using Battle::Helper::ForEachCell;
using Battle::Helper::NeighbourSteps;

struct Cell {
    bool isReady = false;
    int fromStart = INT32_MAX;
    int toEnd = INT32_MAX;

    // Only for a ready cell: the two INT32_MAX defaults would overflow.
    int Length() const { return fromStart + toEnd; }
};

struct Search {
    const IBattleNavigation& navigation;
    Vector3Int from;
    Vector3Int to;
    // The initialisers below use the members above them, so their order matters. The box is flat,
    // with its y standing for the grid's z.
    RectInt area = navigation.Area();
    RectInt box{from.x, from.z, 0, 0};
    Battle::Array2D<Cell> cells{area, {}};

    bool IsSettled(Vector3Int cell) const { return navigation.IsPositionIsOnGrid(cell) && cells[cell].isReady; }

    int Estimate(Vector3Int cell) const {
        // A straight step costs 2 and a diagonal one 3, so 3 cells by 1 give 1 + 2 * 3 = 7: one
        // diagonal and two straight steps. The braces matter, as minmax of a list returns values,
        // not references to temporaries.
        const auto [less, more] = std::minmax({std::abs(cell.x - to.x), std::abs(cell.z - to.z)});
        return less + 2 * more;
    }

    void Expand(Vector3Int cell) {
        const int xMin = std::min(box.xMin, cell.x - 1);
        const int zMin = std::min(box.yMin, cell.z - 1);
        // Grows the box to take in the cell with a margin of one: from x 5 and width 0, cell 5
        // gives x 4 and width 2. The lines below then clip it to the area, corner first, because
        // the sizes depend on it.
        box = {xMin, zMin, std::max(box.XMax(), cell.x + 1) - xMin, std::max(box.YMax(), cell.z + 1) - zMin};
        box.xMin = std::max(std::min(area.XMax(), box.xMin), area.xMin);
        box.yMin = std::max(std::min(area.YMax(), box.yMin), area.yMin);
        box.width = std::min(area.XMax() - box.xMin, box.width);
        box.height = std::min(area.YMax() - box.yMin, box.height);
    }

    Cell TrySolve(Vector3Int cell) const {
        Cell best;
        if (!navigation.IsWalkable(cell, true)) return best;
        for (const Vector3Int step : NeighbourSteps) {
            if (!IsSettled(cell + step)) continue;
            const int cost = cells[cell + step].fromStart + (step.x != 0 && step.z != 0 ? 3 : 2);
            // The strict comparison keeps the first of equally good neighbours. A cell that is
            // blocked or has no settled neighbour comes back unready.
            if (cost < best.fromStart) best = {true, cost, Estimate(cell)};
        }
        return best;
    }

    void Settle() {
        Expand(from);
        Expand(to);
        int expected = Estimate(from);
        // The start is settled without asking whether it is walkable. If it lies off the grid,
        // nothing can settle and the search ends in the "no path" error.
        if (cells.ValidatePosition(from)) cells[from] = {true, 0, expected};

        for (int raises = 0;;) {
            int shortest = INT32_MAX;
            bool committed = false;
            ForEachCell(area, box, [&](Vector3Int cell) {
                const Cell solved = cells[cell].isReady ? Cell() : TrySolve(cell);
                if (!solved.isReady) return;
                shortest = std::min(shortest, solved.Length());
                if (solved.Length() < expected) {
                    Log::Error(
                        "path found that is shorter than expected during calculation: from {0} to {1}, in cell {2}",
                        from, to, cell);
                }
                // Longer cells are left open and solved anew in a later sweep, as a better
                // neighbour may settle by then.
                if (solved.Length() != expected) return;
                cells[cell] = solved;
                committed = true;
                Expand(cell);
            });
            if (IsSettled(to)) return;
            if (committed) continue;
            if (shortest == INT32_MAX) throw std::logic_error(Format("PATH ERROR: no path from {0} to {1}", from, to));
            // Nothing fits the old length any more, so the search goes on with the shortest one
            // seen: if 7 is blocked and the best cell has 8, then 8. The 102nd raise throws.
            expected = shortest;
            if (raises++ > 100) {
                throw std::logic_error(
                    Format("PATH ERROR: stuck in cycle more than 100 times, no path from {0} to {1}", from, to));
            }
        }
    }

    Vector3Int StepBack(Vector3Int cell) const {
        Vector3Int best = cell;
        for (const Vector3Int step : NeighbourSteps) {
            const Vector3Int next = cell + step;
            // Each accepted neighbour is strictly nearer to the start than the best so far, so the
            // walk back can't circle. With none, the cell itself is returned.
            if (!IsSettled(next) || cells[next].fromStart >= cells[best].fromStart) continue;
            if (cells[best].Length() >= cells[next].Length()) best = next;
        }
        return best;
    }
};

}  // namespace

std::vector<Vector3Int> PlainPathSearch(const IBattleNavigation& navigation, Vector3Int from, Vector3Int to) {
    Search search{navigation, from, to};
    search.Settle();
    std::vector<Vector3Int> path;
    // The path includes the end but not the start, and is empty when both are the same. It also
    // stops when StepBack returns the cell just added.
    for (Vector3Int cell = to; cell != from && (path.empty() || cell != path.front()); cell = search.StepBack(cell)) {
        path.insert(path.begin(), cell);
    }
    return path;
}

}  // namespace Vorlen::Testing
