#pragma once

#include <vector>

#include "engine/base/VectorInt.h"

/// The battle's cell geometry. Every step is fixed to the bit, so that all devices agree.
namespace Vorlen::inline Core::Vector3IntUtil {

Vector3Int ClampToAbs1(Vector3Int v);

/// Rounds each component up.
Vector3Int Ceil(Vector3 point);

/// Appends the cells from `v1` to `v2`.
void BuildSolidLine(Vector3Int v1, Vector3Int v2, bool includeStartAndFinish, std::vector<Vector3Int>& toFill);

/// One step of a short line on the ground, from a table: along its longer axis and across it.
struct GroundStep {
    int8_t along;
    int8_t across;
};

/// The cells of `BuildSolidLine`, one at a time, so that a walk that stops early works out none of the rest.
class SolidLine {
public:
    SolidLine(Vector3Int v1, Vector3Int v2, bool includeStartAndFinish);

    /// False once the line is walked. The inner cells of a short line on the ground, the most asked for, come inline.
    bool Next(Vector3Int& cell) {
        if (!ground || step < 1 || step >= steps) return NextWorkedOut(cell);
        const GroundStep offset = ground[step++ - 1];
        cell = {from.x + signX * (turned ? offset.across : offset.along), from.y,
                from.z + signZ * (turned ? offset.along : offset.across)};
        return true;
    }

private:
    bool NextWorkedOut(Vector3Int& cell);

    Vector3Int from;
    Vector3Int delta;
    int32_t steps;
    int32_t step = 0;  ///< Of the next cell; the start is step 0 and the finish step `steps`.
    bool withEnds;
    const GroundStep* ground = nullptr;  ///< The inner cells of a short line on the ground, from the first on.
    bool turned = false;                 ///< The longer axis of a ground line is z.
    int32_t signX = 1;
    int32_t signZ = 1;
};

/// Appends the cells from `v1` through `v2` and on, as far as `maxLength` from `v1`.
void BuildRay(Vector3Int v1, Vector3Int v2, int32_t maxLength, std::vector<Vector3Int>& toFill);

/// These three round halves away from zero. The percentage is not clamped. A moving unit asks the first two at every
/// tick, so they are inline.
inline int32_t Multiply(int32_t origin, int32_t oldLength, int32_t newLength) {
    return (origin * newLength * 2 / oldLength + ((origin > 0) - (origin < 0))) / 2;
}
inline Vector3Int Lerp(Vector3Int from, Vector3Int to, int32_t percentage) {
    // Most steps leave one or two of the axes as they are.
    const auto share = [=](int32_t distance) { return distance == 0 ? 0 : Multiply(distance, 100, percentage); };
    const Vector3Int delta = to - from;
    return from + Vector3Int{share(delta.x), share(delta.y), share(delta.z)};
}
Vector3Int ChangeLengthTo(Vector3Int v, int32_t length);

}  // namespace Vorlen::inline Core::Vector3IntUtil
