#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class ISceneController;
}

namespace Vorlen::App {

/// Changes scenes, one change at a time, by way of the empty scene "Loading". It shows the loading screen, and leaves
/// hiding it to the scenario.
class SceneLoader final : public Component {
public:
    VORLEN_NESTED_ENUM(BuiltInScene, int32_t, Main, Loading);

    /// A change of scene. Its callbacks may be empty, and run in this order.
    struct Directive {
        std::variant<LinkToScene, BuiltInScene> scene;
        /// While only "Loading" is open.
        std::function<void()> onEmptySceneLoaded;
        /// The change waits for its promise.
        std::function<IPromise<>()> onSceneLoaded;
        /// The change is over, and the next may start from here.
        std::function<void()> onSceneLaunched;
        /// In place of whichever of the others have not run yet.
        std::function<void(const Failure&)> onFailed;
    };

    /// A failure is logged as an exception, since the player has no scene to go back to.
    void Load(Directive directive);

    /// Null unless a content scene is open.
    ISceneController* GetCurrentSceneController();

private:
    Routine Run(Directive directive);
    Routine Change(Directive directive);
    Routine LoadScene(BuiltInScene scene);
    Routine LoadScene(LinkToScene scene);
    IPromise<> FindSceneControllerWrapper();

    bool isLoading = false;
    Handle<ISceneController> currentSceneController;
};

}  // namespace Vorlen::App
