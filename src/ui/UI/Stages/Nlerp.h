#pragma once

#include "engine/base/Math.h"
#include "engine/base/Quaternion.h"

namespace Vorlen::UI {

/// Turns the short way round, along the chord: a little slower at both ends than `Rotation::Slerp`.
inline Quaternion Nlerp(Quaternion from, Quaternion to, float share) {
    share = Clamp01(share);
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

}  // namespace Vorlen::UI
