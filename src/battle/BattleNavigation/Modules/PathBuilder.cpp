/*
 * Runs a best-first search over a grid stored with a border, then reads the path back from the
 * distances that the search left. Every settled cell offers its neighbours to the bit set of their
 * estimated path length. Sweeps draw on the set of the expected length, which rises when a sweep
 * settles nothing, until the goal is settled. The walk back needs the distances of this same
 * search, and a search number in each node tells them from older ones.
 */
#include "battle/BattleNavigation/Modules/PathBuilder.h"

#include <bit>
#include <utility>

#include "engine/base/Log.h"

namespace Vorlen::Battle {

namespace {

/// Grows one axis of the box. What sticks out below the area is moved in with its length kept, so the far edge grows.
void ExpandAxis(int& min, int& length, int position, int margin, int areaMin, int areaMax) {
    // In an area from 0 to 20, an empty box at 0 with position 0 and margin 1 gets the end 1, the
    // start -1 and so the length 2. The start then moves up to 0, and the box ends at 2.
    const int max = std::max(min + length, position + margin);
    min = std::min(min, position - margin);
    length = max - min;
    min = std::max(std::min(areaMax, min), areaMin);
    length = std::min(areaMax - min, length);
}

}  // namespace

void PathBuilder::Candidates::Add(int index) {
    // Index 70 is bit 6 of word 1. The count rises unconditionally, so the bit must be clear
    // before, just as it must be set before `Remove`.
    bits[index / 64] |= uint64_t{1} << index % 64;
    ++count;
}

void PathBuilder::Candidates::Remove(int index) {
    bits[index / 64] &= ~(uint64_t{1} << index % 64);
    --count;
}

int PathBuilder::Candidates::Next(int index) const {
    if (count == 0) return -1;
    size_t word = index / 64;
    // Masks off the bits below `index`. A start one past the last node still falls in a word,
    // since the sets have one more than `nodes.size() / 64`.
    uint64_t rest = bits[word] & ~uint64_t{0} << index % 64;
    while (rest == 0) {
        if (++word == bits.size()) return -1;
        rest = bits[word];
    }
    return static_cast<int>(word) * 64 + std::countr_zero(rest);
}

PathBuilder::PathBuilder(RectInt area, const Grid& grid)
    : area(area), grid(grid), stride(area.height + 3), nodes((area.width + 3) * stride) {
    for (Candidates& each : candidates) each.bits.resize(nodes.size() / 64 + 1);
    lastPath.reserve(nodes.size());
}

int PathBuilder::GetShortestPathLength(Vector3Int from, Vector3Int to) {
    const int dx = std::max(from.x - to.x, to.x - from.x);
    const int dz = std::max(from.z - to.z, to.z - from.z);
    // Diagonal steps cover the shorter distance, straight ones the rest: for 5 by 2 cells this is
    // 1 * 2 + 2 * 5 = 12, as are two steps of 3 and three of 2.
    return (twoAxisStep - oneAxisStep) * std::min(dx, dz) + oneAxisStep * std::max(dx, dz);
}

int PathBuilder::IndexOf(Vector3Int position) const {
    return (position.x - area.xMin + 1) * stride + position.z - area.yMin + 1;
}

Vector3Int PathBuilder::PositionOf(int index) const {
    return {index / stride + area.xMin - 1, 0, index % stride + area.yMin - 1};
}

bool PathBuilder::IsSettled(Vector3Int position) const {
    if (!Helper::Contains(area, position)) return false;
    const Node& node = nodes[IndexOf(position)];
    return node.search == search && node.cell.isReady;
}

PathBuilder::Cell PathBuilder::operator[](Vector3Int position) const {
    if (!IsSettled(position)) throw std::logic_error("Cell is not calculated, run 'Calculate' first");
    return nodes[IndexOf(position)].cell;
}

const std::vector<Vector3Int>& PathBuilder::BuildPath(Vector3Int from, Vector3Int to) {
    // When this throws, `lastPath` still holds the previous path and `OnRefresh` is not raised.
    Search(from, to);
    WalkBack(from, to);
    OnRefresh.Raise();
    return lastPath;
}

void PathBuilder::Search(Vector3Int from, Vector3Int to) {
    // Makes the nodes of all earlier searches blank at once, without clearing the array.
    ++search;
    for (Candidates& each : candidates) {
        if (std::exchange(each.count, 0) > 0) std::ranges::fill(each.bits, 0);
    }
    box = {from.x, from.z, 0, 0};
    Expand(from, 1);
    Expand(to, 1);

    int expected = GetShortestPathLength(from, to);
    if (Helper::Contains(area, from)) {
        nodes[IndexOf(from)] = {{false, 0, expected}, search};
        Settle(from, to);
    }

    for (int raises = 0;;) {
        const bool committed = Sweep(to, expected);
        if (IsSettled(to)) return;
        if (committed) continue;

        if (std::ranges::all_of(candidates, [](const Candidates& each) { return each.count == 0; })) {
            throw std::logic_error(Format("PATH ERROR: no path from {0} to {1}", from, to));
        }
        if (raises++ > maxRaises) {
            throw std::logic_error(
                Format("PATH ERROR: stuck in cycle more than {0} times, no path from {1} to {2}", maxRaises, from, to));
        }
        while (CandidatesOf(expected).count == 0) ++expected;
    }
}

bool PathBuilder::Sweep(Vector3Int to, int expected) {
    // The box grows as cells are settled, but this sweep keeps to its starting size. A new
    // candidate of the same length is taken now if it lies further on in that box, and otherwise
    // waits for a later sweep.
    const RectInt swept = box;
    Candidates& due = CandidatesOf(expected);
    bool committed = false;
    for (int index = due.Next(0); index >= 0; index = due.Next(index + 1)) {
        const Vector3Int position = PositionOf(index);
        if (!Helper::Contains(swept, position)) continue;
        due.Remove(index);
        Settle(position, to);
        Expand(position, 1);
        committed = true;
    }
    return committed;
}

void PathBuilder::Settle(Vector3Int position, Vector3Int to) {
    const int index = IndexOf(position);
    nodes[index].cell.isReady = nodes[index].closed = true;
    const int distance = nodes[index].cell.distFromStart;

    for (const Vector3Int step : Helper::NeighbourSteps) {
        const int nextIndex = index + step.x * stride + step.z;
        const int throughHere = distance + (step.x != 0 && step.z != 0 ? twoAxisStep : oneAxisStep);
        Node& next = nodes[nextIndex];
        if (next.search != search) {
            const Cell cell{false, throughHere, GetShortestPathLength(position + step, to)};
            // An unwalkable cell is closed at once but never ready, so it joins no set and no
            // path.
            next = {cell, search, !grid.IsWalkable(position + step, true)};
            if (!next.closed) CandidatesOf(cell.PathLength()).Add(nextIndex);
        } else if (!next.closed && throughHere < next.cell.distFromStart) {
            // The set follows from the path length, so the node must leave its old set before its
            // distance changes.
            CandidatesOf(next.cell.PathLength()).Remove(nextIndex);
            next.cell.distFromStart = throughHere;
            CandidatesOf(next.cell.PathLength()).Add(nextIndex);
        }
    }
}

void PathBuilder::Expand(Vector3Int position, int margin) {
    ExpandAxis(box.xMin, box.width, position.x, margin, area.xMin, area.XMax());
    ExpandAxis(box.yMin, box.height, position.z, margin, area.yMin, area.YMax());
}

void PathBuilder::WalkBack(Vector3Int from, Vector3Int to) {
    lastPath.clear();
    for (Vector3Int current = to; current.x != from.x || current.z != from.z;) {
        // The goal goes in first and the start cell is never added, so the path is empty when both
        // are the same.
        lastPath.push_back(current);
        const Vector3Int previous = StepBack(current);
        if (previous == current) {
            Log::Error("PATH ERROR: path reverse from {0} to {1} stuck in point {2}", to, from, current);
            break;
        }
        current = previous;
    }
    std::ranges::reverse(lastPath);
}

Vector3Int PathBuilder::StepBack(Vector3Int from) const {
    Vector3Int best = from;
    for (const Vector3Int step : Helper::NeighbourSteps) {
        const Vector3Int neighbour{from.x + step.x, 0, from.z + step.z};
        if (!IsSettled(neighbour)) continue;
        const Cell& cell = nodes[IndexOf(neighbour)].cell;
        const Cell& bestCell = nodes[IndexOf(best)].cell;
        // The distance from the start must fall with every step, so the walk back cannot circle.
        if (cell.distFromStart < bestCell.distFromStart && cell.PathLength() <= bestCell.PathLength()) best = neighbour;
    }
    return best;
}

}  // namespace Vorlen::Battle
