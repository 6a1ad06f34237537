#pragma once

#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

class Camera;
class DrawList;

/// An object under a point of the screen, and what its own components would do with a finger there.
struct CanvasHit {
    SceneObject* object = nullptr;
    bool handlesClick = false;
    bool handlesDrag = false;
};

/// The top of a tree of rectangles that covers the screen; parents are drawn before their children, and siblings in
/// order. It is scaled so that the reference resolution just fits, and so is at least that large. Canvases do not nest.
class Canvas final : public Component {
public:
    /// Of all canvases, front to back.
    static std::vector<CanvasHit> RaycastAll(Vector2 screenPoint);

    void Describe(Fields& fields) override;

    /// Pixels to one unit.
    float ScaleFactor() const;

    /// With a camera it is part of that camera's picture; with none it lies over all.
    Camera* GetCamera() const { return camera.Get(); }
    void SetCamera(Camera* newCamera);

    /// Adds to `hits`, front to back.
    void Raycast(Vector2 screenPoint, std::vector<CanvasHit>& hits) const;

private:
    class Stack;

    void OnEnable() override;
    void OnDisable() override;

    void CoverScreen();
    void LayOut();
    void Draw(DrawList& list);

    Vector2 referenceResolution{1920, 1080};
    int sortingOrder = 0;  ///< The greater is in front.
    Handle<Camera> camera;

    std::optional<uint64_t> drawnFrame;
};

}  // namespace Vorlen::inline Engine
