#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

/// One sun, and the light that the sky and the ground add from above and below.
struct Lighting {
    Vector3 toSun{-0.45f, 0.8f, -0.4f};
    Color sunColor{0.6f, 0.6f, 0.6f};
    Color skyColor{0.6f, 0.6f, 0.6f};
    Color groundColor{0.4f, 0.4f, 0.4f};

    /// What falls on a face. The mesh shader does the same sum.
    Color On(Vector3 normal) const;
    /// From below a point at this height to its shadow.
    Vector3 ShadowShift(float height) const { return Vector3(-toSun.x, 0, -toSun.z) * (height / toSun.y); }

    void Describe(Fields& fields);
};

VORLEN_ENUM(FogMode, uint8_t, Linear = 1, Exponential = 2, ExponentialSquared = 3);

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color;
    float start = 0;  ///< In metres from the camera, as is `end`; for the linear mode.
    float end = 0;
    float density = 0;  ///< For the exponential modes.

    /// The fog that every camera sees through.
    static Fog& OfScene();
};

}  // namespace Vorlen::inline Engine
