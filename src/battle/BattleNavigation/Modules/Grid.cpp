#include "battle/BattleNavigation/Modules/Grid.h"

#include <utility>

#include "battle/BattleNavigation/Modules/UnitObstacle.h"
#include "core/Interfaces/IBattleUnit.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

namespace {

/// Among ways of one length, a step along x beats one along z, which beats a diagonal.
constexpr int GetStepScore(Vector3Int step) {
    if (step.x != 0) return step.z == 0 ? 2 : 0;
    return step.z != 0 ? 1 : -1;
}

constexpr auto NeighbourScores = [] {
    std::array<int, Helper::NeighbourSteps.size()> scores{};
    for (size_t index = 0; index < scores.size(); ++index) scores[index] = GetStepScore(Helper::NeighbourSteps[index]);
    return scores;
}();

}  // namespace

Grid::Grid(const GridSettings& gridSettings, RectInt area, Vector3Int goal)
    : gridSettings(gridSettings),
      area(area),
      goal(goal),
      cells(area, Cell::Create(gridSettings.defaultPathCost)),
      queued(area, false) {}

void Grid::ThrowNotCalculated(Vector3Int position) {
    throw std::logic_error(Format("Cell {0} is not calculated, run 'Calculate' first", position));
}

Grid::Cell Grid::GetOutOfRangeCell(Vector3Int position) const {
    const Vector3Int back = Helper::ClampInto(area, position) - position;
    const int cost = gridSettings.unwalkablePathCost;
    const Vector3Int direction{Clamp(back.x, -1, 1), 0, Clamp(back.z, -1, 1)};
    return {true, cost, cost, cost * (back.x * direction.x + back.z * direction.z), direction};
}

bool Grid::IsWalkable(Vector3Int position, bool allowWalkThroughDestructibles) const {
    if (!IsPositionIsOnGrid(position)) return false;
    const int cost = cells[position].currentPathCost;
    if (cost == gridSettings.defaultPathCost) return true;
    if (cost == gridSettings.destroyableObstaclePathCost) return allowWalkThroughDestructibles;
    if (cost != gridSettings.unwalkablePathCost)
        Log::Error("unexpected path cost: {0} at position {1}", cost, position);
    return false;
}

void Grid::ResetPreviousCalculation() {
    Helper::ForEachCell(area, area, [this](Vector3Int position) { ResetPreviousCalculation(position); });
    calculated = false;
}

void Grid::ResetPreviousCalculation(Vector3Int position) {
    cells[position] = Cell::Create(cells[position].minimumPathCost);
}

void Grid::AddEternalObstacles(std::span<const BattleFieldObstacle> battleFieldObstacles) {
    ResetPreviousCalculation();
    for (const BattleFieldObstacle& obstacle : battleFieldObstacles) {
        if (obstacle.isWalkable) continue;
        SetCellByRect(obstacle.rect, obstacle.rotation, Cell::Create(gridSettings.unwalkablePathCost));
    }
}

void Grid::SetCellByRect(Rect objectRect, float rotation, const Cell& cell) {
    std::vector<Vector3Int> positions;
    Helper::GetAffectedPositions(area, objectRect, rotation, positions);
    for (const Vector3Int position : positions) cells[position] = cell;
}

void Grid::RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle) {
    if (!unit) return Log::Error("Trying to register null-unit");
    if (!unit->AliveState().Value()) return;
    if (std::erase_if(occupiedCells, [unit](const Occupant& each) { return each.unit == unit; }) > 0) {
        Log::Error("unit {0} already registered", unit->GetName());
    }
    if (!obstacle || !BlocksWalking(*unit, *obstacle)) return;
    ReportMovableObstacle(*unit);

    const bool isStatic = unit->Config().unit.gridObstacleStatic;
    Occupant& occupant = occupiedCells.emplace_back(
        Occupant{unit, isStatic ? gridSettings.unwalkablePathCost : gridSettings.destroyableObstaclePathCost, {}});
    Helper::GetAffectedPositions(area, obstacle->rect, obstacle->rotation, occupant.cells);
    UpdateOccupiedCells(occupant);
    unit->AliveState().OnValueChanged.Add(this, [this, unit](bool alive) {
        if (!alive) OnObstacleDied(unit);
    });

    // A wave only ever lowers distances, so an obstacle that comes in mid-battle needs the whole field anew.
    if (calculated) {
        ResetPreviousCalculation();
        UpdateOccupiedCells();
        CalculateFromGoal();
    }
}

void Grid::UpdateOccupiedCells(const Occupant& occupant) {
    for (const Vector3Int position : occupant.cells) cells[position].currentPathCost = occupant.pathCost;
}

void Grid::UpdateOccupiedCells() {
    for (const Occupant& occupant : occupiedCells) UpdateOccupiedCells(occupant);
}

void Grid::OnObstacleDied(const IBattleUnit* unit) {
    const auto occupant = std::ranges::find(occupiedCells, unit, &Occupant::unit);
    if (occupant == occupiedCells.end()) return;
    for (const Vector3Int position : occupant->cells) {
        ResetPreviousCalculation(position);
        Queue(position);
    }
    occupiedCells.erase(occupant);
    UpdateOccupiedCells();
    CalculateChunk();
}

void Grid::CalculateFromGoal() {
    if (IsPositionIsOnGrid(goal)) {
        Cell& cell = cells[goal];
        cell = {true, cell.minimumPathCost, cell.currentPathCost, 0, {}};
        AddNeighboursWithWorseDistance(goal);
    }
    CalculateChunk();
    calculated = true;
}

void Grid::CalculateChunk() {
    while (!tempChunk.empty()) ProcessChunk();
    OnRefresh.Raise();
}

void Grid::ProcessChunk() {
    chunk.swap(tempChunk);
    tempChunk.clear();
    for (const Vector3Int position : chunk) queued[position] = false;

    bool anyReady = false;
    for (const Vector3Int position : chunk) {
        Cell& cell = cells[position];
        Solution solution{cell.directionToGoal, cell.distanceToGoal};
        if (TryImproveSolution(position, solution)) {
            cell.isReady = true;
            cell.distanceToGoal = solution.distanceToGoalFromHere;
            cell.directionToGoal = solution.direction;
            AddNeighboursWithWorseDistance(position);
        }
        // A freed cell in the area's corner comes before all of its neighbours, so it waits for the next pass.
        if (!cell.isReady) Queue(position);
        anyReady |= cell.isReady;
    }
    if (!anyReady) {
        throw std::logic_error(Format("cell in position {0} can't be calculated - please investigate it", chunk[0]));
    }
}

void Grid::Queue(Vector3Int position) {
    if (!std::exchange(queued[position], true)) tempChunk.push_back(position);
}

void Grid::AddNeighboursWithWorseDistance(Vector3Int center) {
    const int distance = cells[center].distanceToGoal;
    const bool inside = IsInside(center);
    for (const Vector3Int step : Helper::NeighbourSteps) {
        const Vector3Int neighbour = center + step;
        if ((inside || IsPositionIsOnGrid(neighbour)) && cells[neighbour].distanceToGoal > distance) Queue(neighbour);
    }
}

bool Grid::TryImproveSolution(Vector3Int position, Solution& solution) const {
    const int pathCost = cells[position].currentPathCost;
    const bool inside = IsInside(position);
    int bestScore = GetStepScore(solution.direction);
    bool improved = false;
    for (size_t index = 0; index < Helper::NeighbourSteps.size(); ++index) {
        const Vector3Int step = Helper::NeighbourSteps[index];
        const Vector3Int neighbour = position + step;
        if (!inside && !IsPositionIsOnGrid(neighbour)) continue;
        const Cell& next = cells[neighbour];
        if (!next.isReady) continue;
        // A shorter way wins, and of ways as long the better step.
        const int distance = next.distanceToGoal + pathCost;
        if (distance < solution.distanceToGoalFromHere ||
            (distance == solution.distanceToGoalFromHere && NeighbourScores[index] > bestScore)) {
            solution = {step, distance};
            bestScore = NeighbourScores[index];
            improved = true;
        }
    }
    return improved;
}

}  // namespace Vorlen::Battle
