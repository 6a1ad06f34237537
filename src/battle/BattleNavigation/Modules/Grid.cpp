#include "battle/BattleNavigation/Modules/Grid.h"

#include <utility>

#include "battle/BattleNavigation/Modules/UnitObstacle.h"
#include "core/Interfaces/IBattleUnit.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

namespace {

/// Among ways of one length, a step along x beats one along z, which beats a diagonal.
constexpr int BestStepScore = 2;
constexpr int GetStepScore(Vector3Int step) {
    if (step.x != 0) return step.z == 0 ? BestStepScore : 0;
    return step.z != 0 ? 1 : -1;
}

constexpr auto NeighbourScores = [] {
    std::array<int, Helper::NeighbourSteps.size()> scores{};
    for (size_t index = 0; index < scores.size(); ++index) scores[index] = GetStepScore(Helper::NeighbourSteps[index]);
    return scores;
}();

/// The step back from a neighbour lies as far from the end of the scan as the step to it lies from its start.
constexpr size_t StepBack(size_t step) {
    return Helper::NeighbourSteps.size() - 1 - step;
}
static_assert([] {
    for (size_t step = 0; step < Helper::NeighbourSteps.size(); ++step) {
        if (Helper::NeighbourSteps[StepBack(step)] != Vector3Int{} - Helper::NeighbourSteps[step]) return false;
    }
    return true;
}());

/// A way offered to a neighbour: the distance from here, then the step back from the neighbour, the better steps
/// first and of those as good the earlier in the scan, as its try would rank them.
constexpr int StepBits = 8;
constexpr auto OfferedSteps = [] {
    std::array<int64_t, Helper::NeighbourSteps.size()> bits{};
    for (size_t step = 0; step < bits.size(); ++step) {
        const size_t back = StepBack(step);
        bits[step] =
            static_cast<int64_t>((BestStepScore - NeighbourScores[back]) * Helper::NeighbourSteps.size() + back);
    }
    return bits;
}();

}  // namespace

Grid::Grid(const GridSettings& gridSettings, RectInt area, Vector3Int goal,
           std::span<const BattleFieldObstacle> eternalObstacles)
    : gridSettings(gridSettings),
      area(area),
      goal(goal),
      stride(std::max(0, area.height + 1) + 2),
      cells((std::max(0, area.width + 1) + 2) * stride, StoredCell::Create(gridSettings.defaultPathCost)),
      wave(cells.size()),
      chunk(std::make_unique_for_overwrite<int[]>(cells.size())),
      tempChunk(std::make_unique_for_overwrite<int[]>(cells.size())) {
    // The frame: its first and last columns, and each column's first and last row.
    const StoredCell frame{false, 0, 0, {}};
    const auto setFrame = [&](size_t index) {
        cells[index] = frame;
        wave[index].distanceToGoal = FrameDistance;
    };
    for (size_t index = 0; index < static_cast<size_t>(stride); ++index) {
        setFrame(index);
        setFrame(cells.size() - 1 - index);
    }
    for (size_t column = stride; column < cells.size(); column += stride) {
        setFrame(column - 1);
        setFrame(column);
    }

    std::vector<Vector3Int> positions;
    for (const BattleFieldObstacle& obstacle : eternalObstacles) {
        if (!obstacle.isWalkable) Helper::GetAffectedPositions(area, obstacle.rect, obstacle.rotation, positions);
    }
    for (const Vector3Int position : positions) {
        cells[IndexOf(position)] = StoredCell::Create(gridSettings.unwalkablePathCost);
    }
}

Vector3Int Grid::PositionOf(int index) const {
    return {index / stride - 1 + area.xMin, 0, index % stride - 1 + area.yMin};
}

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
    const int cost = cells[IndexOf(position)].currentPathCost;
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
    const int index = IndexOf(position);
    cells[index] = StoredCell::Create(cells[index].minimumPathCost);
    wave[index].distanceToGoal = NotReached;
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
    for (const Vector3Int position : occupant.cells) cells[IndexOf(position)].currentPathCost = occupant.pathCost;
}

void Grid::UpdateOccupiedCells() {
    for (const Occupant& occupant : occupiedCells) UpdateOccupiedCells(occupant);
}

void Grid::OnObstacleDied(const IBattleUnit* unit) {
    const auto occupant = std::ranges::find(occupiedCells, unit, &Occupant::unit);
    if (occupant == occupiedCells.end()) return;
    // A freed cell's neighbours offered it nothing since it was last tried, so it is tried whatever they offer.
    for (const Vector3Int position : occupant->cells) {
        ResetPreviousCalculation(position);
        wave[IndexOf(position)].offer = MustTry;
        Queue(IndexOf(position));
    }
    occupiedCells.erase(occupant);
    UpdateOccupiedCells();
    CalculateChunk();
}

void Grid::CalculateFromGoal() {
    if (IsPositionIsOnGrid(goal)) {
        const int index = IndexOf(goal);
        cells[index].isReady = true;
        cells[index].directionToGoal = {};
        wave[index].distanceToGoal = 0;
        AddNeighboursWithWorseDistance(index, stride);
    }
    CalculateChunk();
    calculated = true;
}

void Grid::CalculateChunk() {
    while (tempCount > 0) ProcessChunk();
    OnRefresh.Raise();
}

void Grid::ProcessChunk() {
    chunk.swap(tempChunk);
    const std::span<const int> queued(chunk.get(), std::exchange(tempCount, 0));
    ++nextPass;
    // Read once for the whole pass, where the wave's stores cannot be taken to change it.
    const ptrdiff_t columnLength = stride;

    bool anyReady = false;
    for (const int index : queued) {
        StoredCell& cell = cells[index];
        WaveState& state = wave[index];
        const int64_t offer = std::exchange(state.offer, NoOffer);
        // A cell that costs nothing could tie with a neighbour that never offered.
        const bool mustTry = offer == MustTry || cell.currentPathCost <= 0;
        // Else one that was offered no way since it was queued has nothing new to try: the offers that queued it were
        // mostly taken by its try later in the same pass.
        if (mustTry || offer != NoOffer) {
            Solution solution{cell.directionToGoal, state.distanceToGoal};
            const bool improved =
                mustTry ? TryImproveSolution(index, solution) : TryOffer(offer, cell.currentPathCost, solution);
            if (improved) {
                cell.isReady = true;
                state.distanceToGoal = solution.distanceToGoalFromHere;
                cell.directionToGoal = solution.direction;
                AddNeighboursWithWorseDistance(index, columnLength);
            }
        }
        // A freed cell in the area's corner comes before all of its neighbours, so it waits for the next pass.
        if (!cell.isReady) Queue(index);
        anyReady |= cell.isReady;
    }
    if (!anyReady) {
        throw std::logic_error(
            Format("cell in position {0} can't be calculated - please investigate it", PositionOf(queued.front())));
    }
}

// Every cell of the field asks this of all its neighbours, so it is built into the pass, and it reads the lists and the
// pass once, into locals that no store of the loop can be taken to change.
[[gnu::always_inline]] inline void Grid::AddNeighboursWithWorseDistance(int center, ptrdiff_t columnLength) {
    WaveState* const around = &wave[center];
    int* const queue = tempChunk.get();
    size_t count = tempCount;
    const uint32_t pass = nextPass;
    const int distance = around->distanceToGoal;
    const int64_t way = static_cast<int64_t>(distance) << StepBits;
#pragma GCC unroll 8
    for (size_t step = 0; step < Helper::NeighbourSteps.size(); ++step) {
        const ptrdiff_t offset = OffsetOf(step, columnLength);
        WaveState& state = around[offset];
        if (state.distanceToGoal <= distance) continue;
        state.offer = std::min(state.offer, way | OfferedSteps[step]);
        if (std::exchange(state.queuedFor, pass) != pass) queue[count++] = center + static_cast<int>(offset);
    }
    tempCount = count;
}

// Built into the pass, which tries most cells this way.
[[gnu::always_inline]] inline bool Grid::TryOffer(int64_t offer, int pathCost, Solution& solution) {
    const int distance = static_cast<int>(offer >> StepBits) + pathCost;
    const size_t step = static_cast<uint64_t>(offer) % Helper::NeighbourSteps.size();
    if (distance < solution.distanceToGoalFromHere ||
        (distance == solution.distanceToGoalFromHere && NeighbourScores[step] > GetStepScore(solution.direction))) {
        solution = {Helper::NeighbourSteps[step], distance};
        return true;
    }
    return false;
}

bool Grid::TryImproveSolution(int index, Solution& solution) const {
    const int pathCost = cells[index].currentPathCost;
    int bestDistance = solution.distanceToGoalFromHere;
    int bestScore = GetStepScore(solution.direction);
    size_t bestStep = NeighbourScores.size();
    for (size_t step = 0; step < Helper::NeighbourSteps.size(); ++step) {
        const ptrdiff_t next = index + OffsetOf(step, stride);
        if (!cells[next].isReady) continue;
        // A shorter way wins, and of ways as long the better step.
        const int distance = wave[next].distanceToGoal + pathCost;
        if (distance < bestDistance || (distance == bestDistance && NeighbourScores[step] > bestScore)) {
            bestDistance = distance;
            bestScore = NeighbourScores[step];
            bestStep = step;
        }
    }
    if (bestStep == NeighbourScores.size()) return false;
    solution = {Helper::NeighbourSteps[bestStep], bestDistance};
    return true;
}

}  // namespace Vorlen::Battle
