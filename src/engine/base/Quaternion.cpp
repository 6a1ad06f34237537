/*
 * Builds, measures and blends rotations in degrees, and converts them to and from JSON. `Euler`
 * and `Yaw` are made from `AngleAxis`, and `Angle` underlies both `Slerp` and `RotateTowards`.
 */
#include "engine/base/Quaternion.h"

namespace Vorlen::inline Engine {

Quaternion Rotation::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    // An axis without a direction gives a default quaternion. The halves are needed because a
    // quaternion holds the sine and cosine of half the angle.
    return unit == Vector3(0) ? Quaternion() : Quaternion(CosDegrees(degrees / 2), unit * SinDegrees(degrees / 2));
}

Quaternion Rotation::Euler(Vector3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw. `ToEuler` relies on this order.
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quaternion Rotation::Yaw(float degrees) {
    return AngleAxis(degrees, Axis::Up);
}

Vector3 Rotation::ToEuler(Quaternion rotation) {
    const Vector3 right = rotation * Axis::Right;
    const Vector3 up = rotation * Axis::Up;
    const Vector3 forward = rotation * Axis::Forward;
    const float level = glm::length(Vector2(forward.x, forward.z));

    // Looking straight up or down, yaw and roll are one turn; the yaw takes it.
    const bool upright = level < 1e-4f;
    const float pitch = Atan2Degrees(-forward.y, level);
    // When upright, `forward` has almost no level part to take a yaw from, so `right` supplies it.
    const float yaw = upright ? Atan2Degrees(-right.z, right.x) : Atan2Degrees(forward.x, forward.z);
    const float roll = upright ? 0 : Atan2Degrees(right.y, up.y);
    return {Repeat(pitch, 360), Repeat(yaw, 360), Repeat(roll, 360)};
}

Quaternion Rotation::Look(Vector3 forward, Vector3 up) {
    const Vector3 ahead = Normalized(forward);
    if (ahead == Vector3(0)) return {};
    Vector3 right = Normalized(glm::cross(up, ahead));
    // `up` may be parallel to `ahead` and give no cross product; the world's up is tried next,
    // then a fixed axis.
    if (right == Vector3(0)) right = Normalized(glm::cross(Axis::Up, ahead));
    if (right == Vector3(0)) right = Axis::Right;
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

float Rotation::Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // The vector part's length is the sine of half the angle and `w` its cosine. `q` and `-q` are
    // the same rotation, so `abs` keeps the result within 180 degrees.
    return 2 * Atan2Degrees(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w));
}

Quaternion Rotation::Slerp(Quaternion from, Quaternion to, float share) {
    share = Clamp01(share);
    // Flipping the sign keeps the rotation but makes the blend take the shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    const float half = Angle(from, to) / 2;
    // So close together, both sine weights would be nearly zero, and a straight blend serves as
    // well.
    if (half < 0.01f) return glm::normalize(from * (1 - share) + to * share);
    return glm::normalize(from * SinDegrees(half * (1 - share)) + to * SinDegrees(half * share));
}

Quaternion Rotation::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, the share is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

void Codec<Quaternion>::Read(Quaternion& rotation, const Json& json, ContentReader* content) {
    // With a content reader the JSON holds Euler angles; without one it holds the four parts that
    // `Write` gives.
    if (content) {
        Vector3 degrees;
        Codec<Vector3>::Read(degrees, json, content);
        rotation = Rotation::Euler(degrees);
    } else {
        Vector4 parts(rotation.x, rotation.y, rotation.z, rotation.w);
        Codec<Vector4>::Read(parts, json, content);
        // The constructor takes `w` first, while the JSON has it last.
        rotation = Quaternion(parts.w, parts.x, parts.y, parts.z);
    }
}

Json Codec<Quaternion>::Write(Quaternion rotation) {
    return Codec<Vector4>::Write({rotation.x, rotation.y, rotation.z, rotation.w});
}

}  // namespace Vorlen::inline Engine
