#pragma once

#include <utility>

#include "battle/BattleNavigation/GridSettings.h"
#include "battle/BattleNavigation/Helper.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "engine/base/Event.h"

namespace Vorlen::Battle {

/// A flow field: every cell's step toward one goal, around obstacles or, at a price, through them.
class Grid final : public Object {
public:
    struct Cell {
        bool isReady;
        int minimumPathCost;  ///< Without units.
        int currentPathCost;
        int distanceToGoal;
        Vector3Int directionToGoal;
    };

    /// The eternal obstacles never move, so the field knows them from the start.
    Grid(const GridSettings& gridSettings, RectInt area, Vector3Int goal,
         std::span<const BattleFieldObstacle> eternalObstacles = {});

    /// After every wave.
    Event<> OnRefresh;

    void RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle);
    void CalculateFromGoal();

    /// Throws for a cell that is not calculated. Outside the area a cell points back in. Every step asks this, so it
    /// is inline.
    Cell operator[](Vector3Int position) const {
        if (!IsPositionIsOnGrid(position)) return GetOutOfRangeCell(position);
        const int index = IndexOf(position);
        const StoredCell& cell = cells[index];
        if (!cell.isReady) ThrowNotCalculated(position);
        return {true, cell.minimumPathCost, cell.currentPathCost, wave[index].distanceToGoal, cell.directionToGoal};
    }
    bool IsWalkable(Vector3Int position, bool allowWalkThroughDestructibles) const;
    bool IsPositionIsOnGrid(Vector3Int position) const { return Helper::Contains(area, position); }

private:
    /// A cell but for its distance, which the wave keeps with its own state of the cell, as it reads it far more often.
    struct StoredCell {
        bool isReady;
        int minimumPathCost;
        int currentPathCost;
        Vector3Int directionToGoal;

        static StoredCell Create(int minimumPathCost) { return {false, minimumPathCost, minimumPathCost, {}}; }
    };

    struct Solution {
        Vector3Int direction;
        int distanceToGoalFromHere;
    };

    struct Occupant {
        const IBattleUnit* unit;
        int pathCost;
        std::vector<Vector3Int> cells;
    };

    /// What the wave knows of a cell: its distance, and its part in the passes.
    struct WaveState {
        /// The best way through a neighbour that got shorter since the cell was last tried, packed so that the least is
        /// the best. The neighbours that offered nothing cannot beat the cell's own way, since it was tried against
        /// them before, so the best offer is all that a try needs.
        int64_t offer = NoOffer;
        /// The pass that the cell was last queued for: it waits in the next pass's list while this is `nextPass`.
        uint32_t queuedFor = 0;
        int distanceToGoal = NotReached;
    };
    /// The distance of a cell that no way reached yet, and that of a frame cell, which is never farther than any.
    static constexpr int NotReached = INT32_MAX;
    static constexpr int FrameDistance = INT32_MIN;
    static constexpr int64_t NoOffer = INT64_MAX;
    /// For a cell that its neighbours never offered their ways to, which a try compares with each of them.
    static constexpr int64_t MustTry = INT64_MIN;

    /// The store holds a frame of one cell around the area, so that every cell of the area has its neighbours in it.
    /// A frame cell is never ready and never farther than a cell of the area, so the wave neither reads nor queues it.
    int IndexOf(Vector3Int position) const {
        return (position.x - area.xMin + 1) * stride + position.z - area.yMin + 1;
    }
    Vector3Int PositionOf(int index) const;
    /// How far a cell's neighbour lies in the store. The store's stride comes as an argument, so that a walk can keep
    /// it in a local that none of its stores can be taken to change.
    static ptrdiff_t OffsetOf(size_t step, ptrdiff_t columnLength) {
        return Helper::NeighbourSteps[step].x * columnLength + Helper::NeighbourSteps[step].z;
    }
    Cell GetOutOfRangeCell(Vector3Int position) const;
    [[noreturn]] static void ThrowNotCalculated(Vector3Int position);
    void ResetPreviousCalculation();
    void ResetPreviousCalculation(Vector3Int position);
    void UpdateOccupiedCells(const Occupant& occupant);
    void UpdateOccupiedCells();
    void OnObstacleDied(const IBattleUnit* unit);

    /// Runs the wave from the queued cells.
    void CalculateChunk();
    void ProcessChunk();
    void Queue(int index) {
        if (std::exchange(wave[index].queuedFor, nextPass) != nextPass) tempChunk[tempCount++] = index;
    }
    /// `columnLength` is the store's stride.
    void AddNeighboursWithWorseDistance(int center, ptrdiff_t columnLength);
    bool TryImproveSolution(int index, Solution& solution) const;
    /// For an offer that some neighbour made.
    static bool TryOffer(int64_t offer, int pathCost, Solution& solution);

    GridSettings gridSettings;
    RectInt area;
    Vector3Int goal;
    int stride;
    std::vector<StoredCell> cells;
    std::vector<WaveState> wave;
    std::vector<Occupant> occupiedCells;  ///< In order of registration: the last one sets a shared cell's cost.
    bool calculated = false;

    /// Each with room for every cell, as a cell is queued at most once a pass. Only the first `tempCount` of the next
    /// pass's list are in use, so neither is filled when it is made.
    std::unique_ptr<int[]> chunk;
    std::unique_ptr<int[]> tempChunk;  ///< The next pass's cells, in order of first insertion.
    size_t tempCount = 0;
    /// Counts the passes, so that starting one unqueues all of its cells at once. A battle runs far fewer than 2^32.
    uint32_t nextPass = 1;
};

}  // namespace Vorlen::Battle
