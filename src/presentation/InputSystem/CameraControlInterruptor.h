#pragma once

#include "core/Interfaces/ICameraControlHandler.h"
#include "core/Interfaces/IDragHandler.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IPointerDownUpHandler.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/physics/Physics.h"

namespace Vorlen::Presentation {

/// Routes the touches that the interface leaves alone: a drag to the object under the finger or else to the camera, a
/// pinch to the camera, and a tap to the object under it.
class CameraControlInterruptor final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(ICameraControlHandler& camera, IEventSystemControl& control, IUIManager& windows);
    /// Ends the gesture in hand.
    void Stop();

private:
    enum class States { Idle, Wait, WaitButIgnoreHit, Ignore, HandlesDragOrPinch };

    struct Pinch {
        float distance;
        float angle;
        Vector2 center;
    };

    void OnStart() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    void DragStep(Vector2 position);
    States StateOfNewTouch(Vector2 position) const;
    bool TryStartDrag(Vector2 position);
    void PinchStep(Vector2 first, Vector2 second);
    void OnNoTouch();
    void DeliverHit();

    bool GrabControl();
    void ReleaseControl();
    void ResetDrag();
    void ResetPointer();

    std::optional<RaycastHit> Raycast(Vector2 position) const;
    template <class Handler>
    Handler* FindHandler(Vector2 position) const;

    LayerMask clickableCollidersMask;
    float dragThreshold = 0.01f;  ///< A share of the screen's height.
    float longHitThreshold = 1;   ///< Unscaled seconds.

    Handle<ICameraControlHandler> cameraControlHandler;
    Handle<IEventSystemControl> eventSystemControl;
    Handle<IUIManager> uiManager;
    States state = States::Idle;
    int framesBeforeReleaseControl = 0;
    float waitTime = 0;
    Vector2 lastKnownSingleHitPosition;
    std::vector<Vector2> touchesCache;
    std::optional<Vector2> dragStartPosition;
    Handle<IDragHandler> dragHandler;
    Handle<IPointerDownUpHandler> pointerDownUpHandler;
    std::optional<Pinch> lastKnownPinch;
};

}  // namespace Vorlen::Presentation
