#pragma once

#include "battle/BattleNavigation/Array2D.h"

namespace Vorlen::Testing {

/// The flow field's wave in its plainest form: every cell that a pass queues is tried against all of its
/// neighbours. The grid must agree with it in every cell's distance and step, ties included.
class PlainFlowField {
public:
    struct Cell {
        bool isReady = false;
        int cost = 0;
        int distance = INT32_MAX;
        Vector3Int direction;

        bool operator==(const Cell&) const = default;
    };

    PlainFlowField(RectInt area, Vector3Int goal, const Battle::Array2D<int>& costs);

    /// Gives the cells their new costs and runs the wave on from them.
    void Free(const std::vector<Vector3Int>& freed, const Battle::Array2D<int>& costs);

    const Cell& operator[](Vector3Int position) const { return cells[position]; }

private:
    void Run();
    void Queue(Vector3Int position);
    void QueueWorseNeighbours(Vector3Int center);
    bool TryImprove(Vector3Int position);

    RectInt area;
    Battle::Array2D<Cell> cells;
    Battle::Array2D<bool> queued;
    std::vector<Vector3Int> next;
};

}  // namespace Vorlen::Testing
