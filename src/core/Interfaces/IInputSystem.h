#pragma once

namespace Vorlen::inline Core {

class ICameraControlHandler;
class IEventSystemControl;
class IUIManager;

/// Turns touches that the interface leaves into camera moves, drags and taps in the world.
class IInputSystem {
public:
    virtual ~IInputSystem() = default;

    virtual void Init(ICameraControlHandler& cameraControlHandler, IEventSystemControl& eventSystemControl,
                      IUIManager& uIManager) = 0;
};

}  // namespace Vorlen::inline Core
