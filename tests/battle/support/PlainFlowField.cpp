/*
 * Computes each cell's distance to a goal and the step to take towards it. The wave starts at the
 * goal's neighbours, and Run works through the queue in passes until nothing is left to improve. A
 * cell that improves queues the neighbours that are farther off than itself. Free resets some
 * cells and lets the same wave run on from them.
 */
#include "battle/support/PlainFlowField.h"

#include <stdexcept>
#include <utility>

namespace Vorlen::Testing {

namespace {

using Battle::Helper::Contains;
using Battle::Helper::NeighbourSteps;

// Ranks steps of equal distance: along x 2, along z 1, diagonal 0, and no step yet -1, so that any
// real step beats none.
int Score(Vector3Int step) {
    if (step.x != 0) return step.z == 0 ? 2 : 0;
    return step.z != 0 ? 1 : -1;
}

}  // namespace

PlainFlowField::PlainFlowField(RectInt area, Vector3Int goal, const Battle::Array2D<int>& costs)
    : area(area), cells(area, {}), queued(area, false) {
    Battle::Helper::ForEachCell(area, area, [&](Vector3Int cell) { cells[cell].cost = costs[cell]; });
    // With the goal outside the area nothing is queued, and every cell stays unready.
    if (Contains(area, goal)) {
        cells[goal].isReady = true;
        cells[goal].distance = 0;
        QueueWorseNeighbours(goal);
    }
    Run();
}

void PlainFlowField::Free(const std::vector<Vector3Int>& freed, const Battle::Array2D<int>& costs) {
    for (const Vector3Int cell : freed) {
        // The cells around keep their distances, which TryImprove can only lower, so the new costs
        // should open ways, not close them.
        cells[cell] = {false, costs[cell], INT32_MAX, {}};
        Queue(cell);
    }
    Run();
}

void PlainFlowField::Run() {
    while (!next.empty()) {
        const std::vector<Vector3Int> pass = std::exchange(next, {});
        // The marks are cleared for the whole pass first, so its cells can be queued again for the
        // next one.
        for (const Vector3Int cell : pass) queued[cell] = false;
        bool anyReady = false;
        for (const Vector3Int cell : pass) {
            if (TryImprove(cell)) QueueWorseNeighbours(cell);
            if (!cells[cell].isReady) Queue(cell);
            anyReady |= cells[cell].isReady;
        }
        // Unready cells queue themselves again, so a freed pocket that the wave can't reach would
        // otherwise loop forever.
        if (!anyReady) throw std::logic_error("a pass readied no cell");
    }
}

void PlainFlowField::Queue(Vector3Int position) {
    if (!std::exchange(queued[position], true)) next.push_back(position);
}

void PlainFlowField::QueueWorseNeighbours(Vector3Int center) {
    for (const Vector3Int step : NeighbourSteps) {
        const Vector3Int neighbour = center + step;
        if (Contains(area, neighbour) && cells[neighbour].distance > cells[center].distance) Queue(neighbour);
    }
}

bool PlainFlowField::TryImprove(Vector3Int position) {
    Cell& cell = cells[position];
    bool improved = false;
    for (const Vector3Int step : NeighbourSteps) {
        const Vector3Int neighbour = position + step;
        if (!Contains(area, neighbour) || !cells[neighbour].isReady) continue;
        // The cost is that of the cell being left, whatever the step: a neighbour at 4 and a cost
        // of 3 give 7. The check for readiness above keeps INT32_MAX out of this sum.
        const int distance = cells[neighbour].distance + cell.cost;
        if (distance < cell.distance || (distance == cell.distance && Score(step) > Score(cell.direction))) {
            cell.distance = distance;
            cell.direction = step;
            cell.isReady = improved = true;
        }
    }
    return improved;
}

}  // namespace Vorlen::Testing
