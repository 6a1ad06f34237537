#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Core {

namespace FloatUtil {

/// Maps one range onto another, without clamping.
float Remap(float value, float low1, float high1, float low2, float high2);

/// Within a millionth of the larger.
bool ApproximatelyEquals(float a, float b);

}  // namespace FloatUtil

namespace Vector2Util {
bool ApproximatelyEquals(Vector2 v1, Vector2 v2);
}

namespace Vector3Util {
bool ApproximatelyEquals(Vector3 v1, Vector3 v2);
}

}  // namespace Vorlen::inline Core
