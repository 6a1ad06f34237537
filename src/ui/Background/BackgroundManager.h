#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "ui/Background/BackgroundType.h"
#include "ui/Background/Blurer.h"
#include "ui/Background/TextureImagePlus.h"
#include "ui/Helpers/StepChain.h"

namespace Vorlen::UI {

/// The backdrop behind all windows. While it hides the scene, the scene's camera is switched off. There is one, made on
/// first use, and it outlives scene changes.
class BackgroundManager final : public Component {
public:
    static BackgroundManager& GetInstance();
    static bool InstanceExists();
    static void Load() { GetInstance(); }
    static void Set(BackgroundType type) { GetInstance().SetInternal(type); }
    static void SetVisible(bool visible) { GetInstance().GetObject().SetActive(visible); }

    void Describe(Fields& fields) override;

    /// Queues the change, unless that is where the queue ends already. The promise is the queue's end.
    IPromise<> SetInternal(BackgroundType requiredBackgroundType);

private:
    void OnCreate() override;

    IPromise<> GoBackground(BackgroundType type);
    std::shared_ptr<const Texture> RollSplashScreen() const;
    /// Answers whether a new picture of the scene is on its way.
    bool GrabCamera();
    void GrabAgain();
    Routine GrabOnceFree(RoutineHandle before);
    void FreeUpCamera();
    void SwitchBackgroundCamera(bool on);
    Routine Switch(RoutineHandle before, bool on, Handle<SceneObject> sceneCamera);

    Handle<TextureImagePlus> textureHolder;
    std::vector<std::shared_ptr<const Texture>> splashScreens;
    std::shared_ptr<const Texture> blurredDarkTexture;
    Handle<Camera> camera;
    Handle<Canvas> canvas;
    Handle<Blurer> blurer;

    std::shared_ptr<const Texture> cameraView;
    Handle<Camera> grabbedCamera;
    std::string grabbedInScene;
    bool showViewWhenCaught = false;
    BackgroundType transitionEndType = BackgroundType::None;
    StepChain transitions;
    RoutineHandle onOffCycle;
};

}  // namespace Vorlen::UI
