/*
 * Forwards three collaborators to a camera interruptor that lives on the same object. OnCreate
 * takes the interruptor already there or adds one, so it must have run before Init, which uses the
 * handle without a check. A second interruptor is not added when one exists.
 */
#include "core/Interfaces/IInputSystem.h"
#include "presentation/InputSystem/CameraControlInterruptor.h"

namespace Vorlen::Presentation {

/// The input service: it hands the interruptor its collaborators and switches it on.
class InputSystem final : public Component, public IInputSystem {
public:
    void Init(ICameraControlHandler& cameraControlHandler, IEventSystemControl& eventSystemControl,
              IUIManager& uIManager) override {
        cameraControlInterruptor->Init(cameraControlHandler, eventSystemControl, uIManager);
    }

private:
    void OnCreate() override {
        cameraControlInterruptor = GetComponent<CameraControlInterruptor>();
        if (!cameraControlInterruptor) cameraControlInterruptor = GetObject().AddComponent<CameraControlInterruptor>();
    }

    Handle<CameraControlInterruptor> cameraControlInterruptor;
};

VORLEN_COMPONENT(InputSystem);

}  // namespace Vorlen::Presentation
