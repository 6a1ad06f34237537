/*
 * Sums the light that falls on a face, and finds the world's shared fog.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

Color Lighting::On(Vector3 normal) const {
    const float sunShare = std::max(glm::dot(normal, Normalized(toSun)), 0.0f);
    // Maps `normal.y` from -1..1 to 0..1: facing down takes the ground's color, sideways an even
    // mix, up the sky's.
    return (Lerp(groundColor, skyColor, normal.y / 2 + 0.5f) + sunColor * sunShare).WithAlpha(1);
}

void Lighting::Describe(Fields& fields) {
    fields.Add("toSun", toSun);
    fields.Add("sunColor", sunColor);
    fields.Add("skyColor", skyColor);
    fields.Add("groundColor", groundColor);
}

Fog& Fog::OfScene() {
    return World::Current().System<Fog>();
}

}  // namespace Vorlen::inline Engine
