#pragma once

#include "battle/BattleNavigation/Array2D.h"
#include "battle/BattleNavigation/GridSettings.h"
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

        static Cell Create(int minimumPathCost) { return {false, minimumPathCost, minimumPathCost, INT32_MAX, {}}; }
    };

    Grid(const GridSettings& gridSettings, RectInt area, Vector3Int goal);

    /// After every wave.
    Event<> OnRefresh;

    void AddEternalObstacles(std::span<const BattleFieldObstacle> battleFieldObstacles);
    void RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle);
    void CalculateFromGoal();

    /// Throws for a cell that is not calculated. Outside the area a cell points back in. Every step asks this, so it
    /// is inline.
    Cell operator[](Vector3Int position) const {
        if (!IsPositionIsOnGrid(position)) return GetOutOfRangeCell(position);
        const Cell& cell = cells[position];
        if (!cell.isReady) ThrowNotCalculated(position);
        return cell;
    }
    bool IsWalkable(Vector3Int position, bool allowWalkThroughDestructibles) const;
    bool IsPositionIsOnGrid(Vector3Int position) const { return cells.ValidatePosition(position); }

private:
    struct Solution {
        Vector3Int direction;
        int distanceToGoalFromHere;
    };

    struct Occupant {
        const IBattleUnit* unit;
        int pathCost;
        std::vector<Vector3Int> cells;
    };

    /// Inside the area's rim, so that every neighbour lies on the grid.
    bool IsInside(Vector3Int position) const {
        return position.x > area.xMin && position.x < area.XMax() && position.z > area.yMin && position.z < area.YMax();
    }
    Cell GetOutOfRangeCell(Vector3Int position) const;
    [[noreturn]] static void ThrowNotCalculated(Vector3Int position);
    void ResetPreviousCalculation();
    void ResetPreviousCalculation(Vector3Int position);
    void SetCellByRect(Rect objectRect, float rotation, const Cell& cell);
    void UpdateOccupiedCells(const Occupant& occupant);
    void UpdateOccupiedCells();
    void OnObstacleDied(const IBattleUnit* unit);

    /// Runs the wave from the queued cells.
    void CalculateChunk();
    void ProcessChunk();
    void Queue(Vector3Int position);
    void AddNeighboursWithWorseDistance(Vector3Int center);
    bool TryImproveSolution(Vector3Int position, Solution& solution) const;

    GridSettings gridSettings;
    RectInt area;
    Vector3Int goal;
    Array2D<Cell> cells;
    std::vector<Occupant> occupiedCells;  ///< In order of registration: the last one sets a shared cell's cost.
    bool calculated = false;

    std::vector<Vector3Int> chunk;
    std::vector<Vector3Int> tempChunk;  ///< The next pass's cells, in order of first insertion.
    Array2D<bool> queued;
};

}  // namespace Vorlen::Battle
