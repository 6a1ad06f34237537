/*
 * Converts between the world, the camera's view and pixels, and keeps the list of enabled cameras
 * in `Graphics`. `HalfExtent` is the shared base: projection, rays and screen points all take the
 * size of the view from it, so they agree in both perspective and orthographic modes.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Camera);

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Graphics::Current().cameras;
    // The list is in order of enabling, so a camera switched off and on again goes behind the
    // others.
    const auto found = std::ranges::find(cameras, true, &Camera::main);
    return found == cameras.end() ? nullptr : *found;
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

Matrix4 Camera::CameraToWorld() const {
    // Built from rotation and position alone, so that the object's scale does not distort the
    // view.
    Matrix4 matrix = glm::mat4_cast(GetObject().WorldRotation());
    matrix[3] = Vector4(GetObject().Position(), 1);
    return matrix;
}

Matrix4 Camera::Projection(float aspect) const {
    const Vector2 half = HalfExtent(nearPlane, aspect);
    return (orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>)(-half.x, half.x, -half.y, half.y,
                                                                              nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    // Pixels become -1..1 across the view, then metres on the near plane.
    const Vector3 start((pixel / PixelSize() * 2.0f - 1.0f) * HalfExtent(nearPlane, Aspect()), nearPlane);
    const Quaternion rotation = GetObject().WorldRotation();
    // Orthographic rays run parallel; perspective rays spread from the camera's position through
    // `start`.
    return {GetObject().Position() + rotation * start, rotation * (orthographic ? Axis::Forward : Normalized(start))};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = glm::conjugate(GetObject().WorldRotation()) * (point - GetObject().Position());
    const Vector2 half = HalfExtent(seen.z, Aspect());
    // In perspective the view has no size at z = 0. Such a point is put at the middle of the
    // screen, which avoids dividing by zero.
    const Vector2 offCenter = half.y == 0 ? Vector2() : Vector2(seen) / half;
    return Vector3((offCenter + 1.0f) / 2.0f * PixelSize(), seen.z);
}

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("main", main);
    fields.Add("orthographic", orthographic);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("nearPlane", nearPlane);
    fields.Add("farPlane", farPlane);
    fields.Add("depth", depth);
    fields.Add("cullingMask", cullingMask);
    fields.Add("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    Graphics::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Graphics::Current().cameras, this);
}

Vector2 Camera::HalfExtent(float distance, float aspect) const {
    // At 60 degrees and 10 m, half the height is 10 * tan(30°), about 5.77; an orthographic view
    // is the same size at any distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2);
    return {height * aspect, height};
}

}  // namespace Vorlen::inline Engine
