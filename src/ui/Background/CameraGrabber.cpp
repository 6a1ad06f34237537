/*
 * Waits for the camera's next render, copies its target into the given texture and then resolves
 * the promise.
 */
#include "ui/Background/CameraGrabber.h"

#include "engine/render/Graphics.h"

namespace Vorlen::UI {

IPromise<> CameraGrabber::GrabOne(std::shared_ptr<const Texture> renderTexture) {
    const auto grabbed = Deferred<>::GetFromPool();
    Camera* camera = GetComponent<Camera>();
    // A new request replaces one that is still waiting.
    waiting.Cancel();
    waiting = camera->OnAfterRender.Add(this, [this, camera, renderTexture, grabbed] {
        waiting.Cancel();
        Graphics::Current().Blit(camera->TargetTexture(), renderTexture);
        grabbed.Resolve();
    });
    return grabbed;
}

}  // namespace Vorlen::UI
