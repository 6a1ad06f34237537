#pragma once

#include "battle/BattleNavigation/Modules/Grid.h"

namespace Vorlen::Battle {

/// Finds a shortest chain of cells, through destroyable obstacles but around all others.
///
/// The search sweeps a growing box of cells by x and then by z, and settles each cell whose estimated path length is
/// the expected one; when a sweep settles nothing, the expected length is raised. That order picks among equally short
/// paths, so stored replays depend on it. A sweep here visits only the cells that it would settle: the cells beside
/// settled ones are kept in one bit set per path length.
class PathBuilder {
public:
    struct Cell {
        bool isReady = false;
        int distFromStart = INT32_MAX;
        int distToEnd = INT32_MAX;

        int PathLength() const { return distFromStart + distToEnd; }
    };

    PathBuilder(RectInt area, const Grid& grid);

    /// After every path that was found.
    Event<> OnRefresh;

    /// Fills and returns `LastPath`. Throws when it finds no path.
    const std::vector<Vector3Int>& BuildPath(Vector3Int from, Vector3Int to);
    const std::vector<Vector3Int>& LastPath() const { return lastPath; }

    /// Of the last search; throws for a cell that it did not settle.
    Cell operator[](Vector3Int position) const;

    /// On a free grid.
    static int GetShortestPathLength(Vector3Int from, Vector3Int to);

private:
    static constexpr int oneAxisStep = 2;
    static constexpr int twoAxisStep = 3;
    static constexpr int maxRaises = 100;
    /// A step adds at most 6 to a path's estimated length, so this many sets can be used in a ring.
    static constexpr int lengthsInPlay = 8;

    struct Node {
        Cell cell;
        uint64_t search = 0;  ///< The node is blank unless this is the current search.
        bool closed = false;  ///< Settled, or not walkable.
    };

    /// The unsettled cells of one path length, a bit for each node.
    struct Candidates {
        std::vector<uint64_t> bits;
        int count = 0;

        void Add(int index);
        void Remove(int index);
        /// The first from `index` on, or -1.
        int Next(int index) const;
    };

    int IndexOf(Vector3Int position) const;
    Vector3Int PositionOf(int index) const;
    bool IsSettled(Vector3Int position) const;
    Candidates& CandidatesOf(int pathLength) { return candidates[pathLength & (lengthsInPlay - 1)]; }

    void Search(Vector3Int from, Vector3Int to);
    bool Sweep(Vector3Int to, int expected);
    void Settle(Vector3Int position, Vector3Int to);
    void Expand(Vector3Int position, int margin);
    void WalkBack(Vector3Int from, Vector3Int to);
    Vector3Int StepBack(Vector3Int from) const;

    RectInt area;
    const Grid& grid;
    int stride;
    std::vector<Node> nodes;  ///< The area and a border of one cell, in sweep order.
    std::array<Candidates, lengthsInPlay> candidates;
    uint64_t search = 0;
    RectInt box;
    std::vector<Vector3Int> lastPath;
};

}  // namespace Vorlen::Battle
