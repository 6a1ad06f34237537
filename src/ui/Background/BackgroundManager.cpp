/*
 * Runs the backdrop as a queue of changes, each of which puts up a picture or fades it out. Once a
 * picture covers the screen, the scene's camera is caught in a texture and switched off, and the
 * backdrop's own camera draws the canvas instead. Camera switches form a second chain, linked
 * through onOffCycle, in which each routine waits for the one before. A blurred view reuses the
 * caught texture, or takes a new one when the scene has changed.
 */
#include "ui/Background/BackgroundManager.h"

#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/GetOrAddComponent.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "ui/Background/CameraGrabber.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BackgroundManager);

namespace {

Handle<BackgroundManager> instance;

}  // namespace

BackgroundManager& BackgroundManager::GetInstance() {
    if (!instance) {
        const auto resource = Resources::Load<Template>("BackgroundManager");
        if (!resource) throw std::runtime_error("There is no built-in template 'BackgroundManager'");
        instance = resource->Root().Clone()->GetComponent<BackgroundManager>();
    }
    return *instance;
}

bool BackgroundManager::InstanceExists() {
    return static_cast<bool>(instance);
}

void BackgroundManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("textureHolder", textureHolder);
    fields.Required("splashScreens", splashScreens);
    fields.Required("blurredDarkTexture", blurredDarkTexture);
    fields.Required("camera", camera);
    fields.Required("canvas", canvas);
    fields.Required("blurer", blurer);
}

void BackgroundManager::OnCreate() {
    GetObject().KeepAcrossScenes();
    SwitchBackgroundCamera(true);
    textureHolder->ShowNow(RollSplashScreen());
}

IPromise<> BackgroundManager::SetInternal(BackgroundType requiredBackgroundType) {
    // Compares with the end of the queue, not with what shows now. Asking twice for LoadingScreen
    // while an earlier change still runs therefore queues it once.
    if (std::exchange(transitionEndType, requiredBackgroundType) == requiredBackgroundType) return transitions.End();
    if (std::ranges::count(EnumValues<BackgroundType>(), requiredBackgroundType) == 0) {
        Log::Error("unknown background type: {0}", requiredBackgroundType);
        return transitions.End();
    }
    return transitions.Append([this, requiredBackgroundType] { return GoBackground(requiredBackgroundType); });
}

IPromise<> BackgroundManager::GoBackground(BackgroundType type) {
    // A picture asked for by an earlier step may still arrive, and must not replace the background
    // of this one.
    showViewWhenCaught = false;
    if (type == BackgroundType::None) {
        // The scene's camera is asked back before the fade, so that there is a scene to see
        // through the fading picture.
        FreeUpCamera();
        return textureHolder->Hide();
    }
    if (type == BackgroundType::BlurredCameraView) {
        // Until a picture on its way lands, the view holds another scene's, or another moment's: what shows now stays.
        if (GrabCamera()) {
            showViewWhenCaught = true;
        } else {
            textureHolder->ShowNow(cameraView);
        }
        return Deferred<>::Resolved();
    }
    const auto picture = type == BackgroundType::LoadingScreen ? RollSplashScreen() : blurredDarkTexture;
    // The scene is caught, and its camera switched off, only after the picture has faded in fully;
    // until then the scene still shows through.
    return textureHolder->ApplyTexture(picture).Done(this, &BackgroundManager::GrabCamera);
}

std::shared_ptr<const Texture> BackgroundManager::RollSplashScreen() const {
    // Without splash screens the result is null, which TextureImagePlus accepts as no texture.
    if (splashScreens.empty()) return nullptr;
    return splashScreens[Random::Range(0, static_cast<int>(splashScreens.size()))];
}

bool BackgroundManager::GrabCamera() {
    if (!cameraView) {
        cameraView =
            Texture::Target("camera view render texture", std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
    }
    if (grabbedCamera && grabbedInScene != World::Current().SceneName()) {
        GrabAgain();
        return true;
    }
    // Caught in this scene already, so the picture in cameraView can be used at once.
    if (grabbedCamera) return false;
    grabbedCamera = Camera::Main();
    if (!grabbedCamera) {
        // With no main camera there is nothing to catch, but the canvas still needs a camera to
        // draw it.
        SwitchBackgroundCamera(true);
        return false;
    }
    grabbedInScene = World::Current().SceneName();

    GetOrAddComponent<CameraGrabber>(grabbedCamera->GetObject()).GrabOne(cameraView).Done(this, [this] {
        // The scene's camera goes off only now, as it had to render the picture first. If it was
        // freed in the meantime, it stays on.
        if (grabbedCamera) SwitchBackgroundCamera(true);
        blurer->Blur(cameraView);
        if (std::exchange(showViewWhenCaught, false)) textureHolder->ShowNow(cameraView);
    });
    return true;
}

/// The camera that follows the player outlives scenes, and its picture would show the last one, or the empty scene of
/// the loading between. It goes back on, and is caught in this scene.
void BackgroundManager::GrabAgain() {
    FreeUpCamera();
    // The new routine waits for the switch that FreeUpCamera has just queued, and becomes the end
    // of the chain itself, so later switches wait for it.
    onOffCycle = StartRoutine(GrabOnceFree(onOffCycle));
}

Routine BackgroundManager::GrabOnceFree(RoutineHandle before) {
    co_await before;
    // Things may have changed during the wait: another step may have caught a camera, or the queue
    // may now end with no background at all.
    if (!grabbedCamera && transitionEndType != BackgroundType::None) GrabCamera();
}

void BackgroundManager::FreeUpCamera() {
    // Must come before the handle is cleared, since the switch takes from it the scene camera to
    // turn back on.
    SwitchBackgroundCamera(false);
    grabbedCamera = nullptr;
}

/// A routine and not the timers, whose waits a restart would drop with the scene's camera still off.
void BackgroundManager::SwitchBackgroundCamera(bool on) {
    onOffCycle = StartRoutine(Switch(onOffCycle, on, grabbedCamera ? &grabbedCamera->GetObject() : nullptr));
}

Routine BackgroundManager::Switch(RoutineHandle before, bool on, Handle<SceneObject> sceneCamera) {
    // Waiting keeps an on and an off from mixing their steps, which could leave both cameras off.
    co_await before;
    if (on) {
        camera->SetEnabled(true);
        co_await NextFrame();
        canvas->SetCamera(camera.Get());
        co_await NextFrame();
        // Last of three steps over two frames: the backdrop's camera is on and has the canvas
        // before the scene's goes off. The way back runs in reverse, so one of the two is always
        // drawing. The scene's object may have gone during the waits, hence the check.
        if (sceneCamera) sceneCamera->SetActive(false);
    } else {
        canvas->SetCamera(nullptr);
        co_await NextFrame();
        if (sceneCamera) sceneCamera->SetActive(true);
        co_await NextFrame();
        camera->SetEnabled(false);
    }
}

}  // namespace Vorlen::UI
