#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Looks along its object's z, and fills the screen or a target texture with what it sees.
class Camera final : public Component {
public:
    /// The first enabled camera that content marks as `main`, or null.
    static Camera* Main();

    Event<> OnBeforeRender;
    /// The picture is in the target now; `Graphics::Blit` from `TargetTexture()` copies it.
    Event<> OnAfterRender;

    bool IsOrthographic() const { return orthographic; }
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Half of the height seen, in metres.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    /// A camera of greater depth draws later.
    int Depth() const { return depth; }
    LayerMask CullingMask() const { return cullingMask; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }

    /// Null is the screen.
    const std::shared_ptr<const Texture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<const Texture> target) { targetTexture = std::move(target); }
    Vector2 PixelSize() const;

    Matrix4 CameraToWorld() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Matrix4 Projection(float aspect) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 pixel) const;
    /// In pixels, with z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of the width and height seen at a distance.
    Vector2 HalfExtent(float distance, float aspect) const;

    bool main = false;
    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearPlane = 0.5f;
    float farPlane = 500;
    int depth = 0;
    LayerMask cullingMask = LayerMask::Everything();
    Color backgroundColor{0, 0, 0};
    std::shared_ptr<const Texture> targetTexture;
};

}  // namespace Vorlen::inline Engine
