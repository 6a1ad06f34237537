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
/// Appends the first `count` cells of the same line without its ends, or all of them if it has fewer.
void BuildSolidLineStart(Vector3Int v1, Vector3Int v2, int32_t count, std::vector<Vector3Int>& toFill);

/// Appends the cells from `v1` through `v2` and on, as far as `maxLength` from `v1`.
void BuildRay(Vector3Int v1, Vector3Int v2, int32_t maxLength, std::vector<Vector3Int>& toFill);

/// These three round halves away from zero. The percentage is not clamped.
Vector3Int Lerp(Vector3Int from, Vector3Int to, int32_t percentage);
int32_t Multiply(int32_t origin, int32_t oldLength, int32_t newLength);
Vector3Int ChangeLengthTo(Vector3Int v, int32_t length);

}  // namespace Vorlen::inline Core::Vector3IntUtil
