/*
 * Stores only local poses and works out world values on demand by walking up the parents, so a
 * change to an object shows in its descendants at once. Positions are read and written through
 * LocalPosition and SetLocalPosition, which a position driver can take over. World setters undo
 * the parent's pose before storing.
 */
#include "engine/scene/SceneObject.h"

#include <cstring>

namespace Vorlen::inline Engine {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (positionDriver) {
        positionDriver->SetDrivenPosition(position);
    } else {
        localPosition = position;
    }
}

Vector3 SceneObject::Position() const {
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

Quaternion SceneObject::WorldRotation() const {
    return parent ? parent->WorldRotation() * localRotation : localRotation;
}

Vector3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

// AtOriginExactly speaks for the parent's own pose alone, so the shortcut also requires that the
// parent has no parent.
void SceneObject::SetPosition(Vector3 position) {
    // Most units stand under a holder at the top of the scene that stays at the world's origin.
    const bool direct = !parent || (!parent->parent && parent->AtOriginExactly());
    SetLocalPosition(direct ? position : parent->InverseTransformPoint(position));
}

// The conjugate undoes a rotation only if its quaternion has unit length.
void SceneObject::SetWorldRotation(Quaternion rotation) {
    localRotation = parent ? glm::conjugate(parent->WorldRotation()) * rotation : rotation;
}

Matrix4 SceneObject::LocalToParent() const {
    Matrix4 matrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vector4(LocalPosition(), 1);
    return matrix;
}

Matrix4 SceneObject::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector3 SceneObject::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = LocalPosition() + localRotation * (localScale * localPoint);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

namespace {

const Quaternion NoRotation;
const Vector3 NoScale(1);
const Vector3 Origin(0);

/// Bit for bit, which takes fewer instructions than comparing the floats. A zero of the other sign differs.
template <class T>
bool SameBits(const T& value, const T& other) {
    return std::memcmp(&value, &other, sizeof(T)) == 0;
}

}  // namespace

// A driver rules this out, as the stored `localPosition` is then not the one in use. A false
// answer only costs the longer calculation.
bool SceneObject::AtOriginExactly() const {
    return !positionDriver && SameBits(localRotation, NoRotation) && SameBits(localScale, NoScale) &&
           SameBits(localPosition, Origin);
}

// Undoes TransformPoint from the top of the tree down: move, rotation, then scale. Unrotated at x
// = 1 with scale 2, a point at x = 5 becomes (5 - 1) / 2 = 2. An axis scaled to zero yields 0.
Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Most holders of other objects stay where the world's origin is.
    if (AtOriginExactly()) return inParent;
    const Vector3 position = LocalPosition();
    // Compares by value, so it also catches negative zeros and a driver that reports the origin.
    if (localRotation == NoRotation && localScale == NoScale && position == Origin) return inParent;
    Vector3 point = glm::conjugate(localRotation) * (inParent - position);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

}  // namespace Vorlen::inline Engine
