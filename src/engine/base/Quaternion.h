#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

/// A rotation; the identity by default. `rotation * vector` turns a vector.
using Quaternion = glm::quat;

/// Angles are in degrees, and all of this gives the same bits on every processor.
namespace Rotation {

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Rolls about z, then pitches about x, then yaws about y. A yaw of 90 degrees faces +x.
Quaternion Euler(Vector3 degrees);
Quaternion Yaw(float degrees);

/// Each angle is from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

/// The identity for a zero direction.
Quaternion Look(Vector3 forward, Vector3 up = Axis::Up);

float Angle(Quaternion from, Quaternion to);
Quaternion Slerp(Quaternion from, Quaternion to, float share);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Rotation

/// Content gives a rotation as three Euler angles.
template <>
struct Codec<Quaternion> {
    static void Read(Quaternion& rotation, const Json& json, ContentReader* content);
    static Json Write(Quaternion rotation);
};

}  // namespace Vorlen::inline Engine
