/*
 * Gathers what each active camera sees into one shared `View`, hands it to the device, then does
 * the same with one shared overlay list. The frame's draw event and `Render` both go through
 * `RunCameras`, which raises the cameras' hooks even when it draws nothing. View and overlay are
 * cleared after each use, ready for the next camera.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

Graphics& Graphics::Current() {
    return World::Current().System<Graphics>();
}

Graphics::Graphics() {
    World::Current().OnDraw.Add(this, [this] { RunCameras(frames == Frames::All); });
}

void Graphics::SetDevice(IGraphicsDevice* newDevice, Frames which) {
    device = newDevice;
    frames = which;
}

void Graphics::Blit(const std::shared_ptr<const Texture>& source, const std::shared_ptr<const Texture>& target,
                    const Material* blur) {
    if (!device) return;
    // In an undrawn frame the camera's picture is made only here, when its hook copies it.
    // Emptying `undrawn` first keeps a second copy in the same hook from drawing it again.
    if (undrawn) DrawCamera(*std::exchange(undrawn, nullptr));
    device->Blit(source, target, blur);
}

void Graphics::RunCameras(bool draw) {
    draw = draw && device;
    // The screen keeps nothing from the frame before: unless a camera covers it, it starts black.
    const auto coversTheScreen = [](Camera* camera) {
        return camera->IsActiveAndEnabled() && !camera->TargetTexture();
    };
    if (draw && std::ranges::none_of(cameras, coversTheScreen)) device->Clear(nullptr, {0, 0, 0});

    std::vector<Camera*> inOrder = cameras;
    // Sorts a copy, so `cameras` keeps its order; cameras of equal depth stay in that order.
    std::ranges::stable_sort(inOrder, {}, &Camera::Depth);
    for (Camera* camera : inOrder) {
        if (!camera->IsActiveAndEnabled()) continue;
        Log::Guard([&] { camera->OnBeforeRender.Raise(); });
        if (draw) DrawCamera(*camera);
        undrawn = draw ? nullptr : camera;
        Log::Guard([&] { camera->OnAfterRender.Raise(); });
        undrawn = nullptr;
    }
    if (draw) DrawOverlay(nullptr);
}

void Graphics::DrawCamera(const Camera& camera) {
    if (camera.CullingMask().bits == 0) {
        device->Clear(camera.TargetTexture(), camera.BackgroundColor());
    } else {
        // The view must be aimed and lit before the renderers add to it: `ParticleSystem` reads
        // its axes, and `Scatter` its lighting and bounds.
        view.Aim(camera.CameraToWorld(), camera.Projection(camera.Aspect()));
        if (!suns.empty()) view.lighting = suns.back()->GetLighting();
        view.fog = Fog::OfScene();
        for (Renderer* renderer : renderers) {
            if (camera.CullingMask().Contains(renderer->GetObject().GetLayer())) renderer->AddTo(view);
        }
        device->DrawView(camera.TargetTexture(), camera.BackgroundColor(), view);
        view.Clear();
    }
    DrawOverlay(&camera);
}

void Graphics::DrawOverlay(const Camera* camera) {
    OnOverlay.Raise(camera, &overlay);
    device->DrawOverlay(camera ? camera->TargetTexture() : nullptr, overlay);
    overlay.Clear();
}

}  // namespace Vorlen::inline Engine
