/*
 * Maps ranges and compares floats with a tolerance that grows with the values; the vector versions
 * pass only when each component does.
 */
#include "core/Helpers/FloatUtil.h"

#include <algorithm>
#include <limits>

namespace Vorlen::inline Core {

float FloatUtil::Remap(float value, float low1, float high1, float low2, float high2) {
    return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

bool FloatUtil::ApproximatelyEquals(float a, float b) {
    const float relative = 0.000001f * std::max(std::abs(a), std::abs(b));
    // The floor of eight denormal steps lets two zeros pass the strict comparison. At a million
    // the tolerance is about 1, so 1,000,000 equals 1,000,000.5.
    return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

bool Vector2Util::ApproximatelyEquals(Vector2 v1, Vector2 v2) {
    return FloatUtil::ApproximatelyEquals(v1.x, v2.x) && FloatUtil::ApproximatelyEquals(v1.y, v2.y);
}

bool Vector3Util::ApproximatelyEquals(Vector3 v1, Vector3 v2) {
    return Vector2Util::ApproximatelyEquals(Vector2(v1), Vector2(v2)) && FloatUtil::ApproximatelyEquals(v1.z, v2.z);
}

}  // namespace Vorlen::inline Core
