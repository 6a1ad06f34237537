#include "core/Helpers/Vector3IntUtil.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Vorlen::inline Core::Vector3IntUtil {

namespace {

int32_t Sign(int32_t value) {
    return (value > 0) - (value < 0);
}

/// Negative when a difference is too large to have an absolute value.
int32_t StepCount(Vector3Int delta) {
    const auto magnitude = [](int32_t value) { return static_cast<uint32_t>(value < 0 ? -value : value); };
    return static_cast<int32_t>(std::max(std::max(magnitude(delta.x), magnitude(delta.y)), magnitude(delta.z)));
}

Vector3Int OffsetAt(Vector3Int delta, int32_t step, int32_t steps) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    return Vector3Int::Round(delta.ToVector3() * share);
}

/// The inner cells of the short lines along the ground, worked out once by `OffsetAt`, for the lines from the origin
/// to (x, 0, z) with 0 <= z <= x. Every other short line on the ground is one of them turned and mirrored: a step's
/// share depends on the longer axis alone, and a product and its rounding on the other side of 0 are the same but
/// for the sign. So the cells are those of `OffsetAt`, bit for bit.
class GroundLines {
public:
    static constexpr int32_t Reach = 32;

    GroundLines() {
        for (int32_t x = 1; x <= Reach; ++x) {
            for (int32_t z = 0; z <= x; ++z) {
                first[Index(x, z)] = static_cast<uint16_t>(offsets.size());
                for (int32_t step = 1; step < x; ++step) {
                    const Vector3Int offset = OffsetAt({x, 0, z}, step, x);
                    offsets.push_back({static_cast<int8_t>(offset.x), static_cast<int8_t>(offset.z)});
                }
            }
        }
    }

    /// The steps of a delta with no height whose longer axis is at most `Reach` long.
    const GroundStep* StepsOf(Vector3Int delta) const {
        const int32_t x = delta.x < 0 ? -delta.x : delta.x;
        const int32_t z = delta.z < 0 ? -delta.z : delta.z;
        return &offsets[first[z > x ? Index(z, x) : Index(x, z)]];
    }

private:
    static size_t Index(int32_t x, int32_t z) { return static_cast<size_t>(x * (Reach + 1) + z); }

    std::vector<GroundStep> offsets;
    std::array<uint16_t, (Reach + 1) * (Reach + 1)> first{};
};

/// Made as the program starts, when nothing draws a line yet, so that a line's set-up asks no guard and stays small.
const GroundLines groundLines;

/// The table's steps for a short line on the ground, or none for another line.
const GroundStep* GroundStepsOf(Vector3Int delta, int32_t steps) {
    return delta.y == 0 && steps <= GroundLines::Reach ? groundLines.StepsOf(delta) : nullptr;
}

/// Whether the longer axis of a ground line is z, so that the table's steps are turned.
bool IsTurned(Vector3Int delta) {
    return std::abs(delta.z) > std::abs(delta.x);
}

}  // namespace

Vector3Int ClampToAbs1(Vector3Int v) {
    return {Sign(v.x), Sign(v.y), Sign(v.z)};
}

Vector3Int Ceil(Vector3 point) {
    return {CeilToInt(point.x), CeilToInt(point.y), CeilToInt(point.z)};
}

void BuildSolidLine(Vector3Int v1, Vector3Int v2, bool includeStartAndFinish, std::vector<Vector3Int>& toFill) {
    SolidLine line(v1, v2, includeStartAndFinish);
    for (Vector3Int cell; line.Next(cell);) toFill.push_back(cell);
}

SolidLine::SolidLine(Vector3Int v1, Vector3Int v2, bool includeStartAndFinish)
    : from(v1), delta(v2 - v1), steps(StepCount(delta)), withEnds(includeStartAndFinish) {
    if (steps < 0) return;
    ground = GroundStepsOf(delta, steps);
    turned = ground && IsTurned(delta);
    signX = delta.x < 0 ? -1 : 1;
    signZ = delta.z < 0 ? -1 : 1;
}

bool SolidLine::NextWorkedOut(Vector3Int& cell) {
    if (step == 0) {
        step = 1;
        if (!withEnds || steps < 0) return Next(cell);
        cell = from;
        return true;
    }
    if (step < steps) {
        cell = from + OffsetAt(delta, step++, steps);
        return true;
    }
    if (step > steps || !withEnds || steps == 0) return false;
    ++step;
    cell = from + delta;
    return true;
}

void BuildRay(Vector3Int v1, Vector3Int v2, int32_t maxLength, std::vector<Vector3Int>& toFill) {
    const Vector3Int delta = v2 - v1;
    const int32_t steps = StepCount(delta);
    if (steps < 0 || maxLength < 0) return;

    toFill.push_back(v1);
    if (steps == 0) return;
    for (int32_t step = 1; step <= maxLength; ++step) {
        const Vector3Int offset = step == steps ? delta : OffsetAt(delta, step, steps);
        if (step != steps && offset.SqrMagnitude() > maxLength * maxLength) return;
        toFill.push_back(v1 + offset);
    }
}

Vector3Int ChangeLengthTo(Vector3Int v, int32_t length) {
    // In hundredths, so that truncating the magnitude costs less than a hundredth of a cell.
    const Vector3Int fine = v * 100;
    const int32_t magnitude = FloorToInt(fine.Magnitude());
    if (magnitude == 0) return {};
    return {Multiply(fine.x, magnitude, length), Multiply(fine.y, magnitude, length),
            Multiply(fine.z, magnitude, length)};
}

}  // namespace Vorlen::inline Core::Vector3IntUtil
