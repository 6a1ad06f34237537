#pragma once

#include "core/Promises/Deferred.h"
#include "engine/render/Camera.h"

namespace Vorlen::UI {

/// Copies one picture of the camera on its object.
class CameraGrabber final : public Component {
public:
    /// Resolves once the camera has rendered its next picture.
    IPromise<> GrabOne(std::shared_ptr<const Texture> renderTexture);

private:
    Subscription waiting;
};

}  // namespace Vorlen::UI
