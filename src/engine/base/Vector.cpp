/*
 * Does the vector arithmetic that has to cope with zero lengths, and reads and writes vectors as
 * named components.
 */
#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

namespace {

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class Vector>
Fields ComponentsOf(Vector& vector) {
    // Read fills the vector through these fields, so the vector must outlive them.
    constexpr std::string_view names[] = {"x", "y", "z", "w"};
    Fields fields;
    for (int index = 0; index < Vector::length(); ++index) fields.Add(names[index], vector[index]);
    return fields;
}

}  // namespace

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // From 0 to 10 with a step of 3 gives 3; within reach the target is returned exactly. The test
    // for 0 guards the division when maxStep is negative, which moves away from the target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float Angle(Vector3 from, Vector3 to) {
    // The cross product's length and the dot product are the sine and cosine times the same
    // factor, so neither vector needs unit length.
    return Atan2Degrees(glm::length(glm::cross(from, to)), glm::dot(from, to));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

void Rect::Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("width", width);
    fields.Add("height", height);
}

template <glm::length_t Length>
void Codec<glm::vec<Length, float>>::Read(glm::vec<Length, float>& vector, const Json& json, ContentReader* content) {
    // A lone number is taken only with a ContentReader; FromJson passes none and so needs the
    // named components.
    if (content && json.IsNumber()) {
        vector = glm::vec<Length, float>(json.AsFloat());
    } else {
        ComponentsOf(vector).Read(json, content);
    }
}

template <glm::length_t Length>
Json Codec<glm::vec<Length, float>>::Write(glm::vec<Length, float> vector) {
    return ComponentsOf(vector).Write();
}

// The member bodies are not in the header, so each length in use must be instantiated here.
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;

}  // namespace Vorlen::inline Engine
