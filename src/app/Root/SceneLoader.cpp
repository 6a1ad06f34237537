/*
 * Carries out a scene change as a chain of coroutines. Load admits one change at a time, Run turns
 * its outcome into the closing callbacks, and Change does the steps in order. Failures, whether
 * from a rejected promise, a scene that won't open or a missing controller, all travel as
 * exceptions up to Run. The controller that the new scene holds is kept for
 * GetCurrentSceneController.
 */
#include "app/Root/SceneLoader.h"

#include "app/SceneController/SceneControllerWrapper.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"
#include "engine/scene/World.h"

namespace Vorlen::App {

namespace {

/// Throws the promise's failure.
Routine Await(IPromise<> promise) {
    while (promise.IsPending()) co_await NextFrame();
    promise.Fail(Object::Process(), [](const Failure& failure) { failure.Throw(); });
}

Routine Open(std::string name) {
    const auto load = World::Current().LoadScene(name);
    while (!load->done) co_await NextFrame();
    if (load->failed) throw std::runtime_error(Format("can't open the scene '{0}'", name));
}

/// An asset goes with its last holder, and destroyed objects let go of theirs between frames.
Routine UnloadUnusedAssets() {
    co_await NextFrame();
}

/// Wraps the exception that is being handled.
Failure ReportFailure() {
    // The rethrow inside the handler is what nests the original exception, so this may only be
    // called from a catch block.
    try {
        std::throw_with_nested(std::runtime_error("scene loader failed"));
    } catch (...) {
        Log::Exception(std::current_exception());
        return std::current_exception();
    }
}

}  // namespace

void SceneLoader::Load(Directive directive) {
    // A refused request is only logged: none of its callbacks run, not even onFailed.
    if (std::exchange(isLoading, true)) return Log::Error("already loading");
    StartRoutine(Run(std::move(directive)));
}

Routine SceneLoader::Run(Directive directive) {
    std::optional<Failure> failure;
    try {
        co_await Change(directive);
    } catch (...) {
        failure = ReportFailure();
    }

    // Before the callback, inside which a battle without a screen is played to its end and left again.
    isLoading = false;
    try {
        // The outcome is settled by now, so an exception from onSceneLaunched is logged but
        // doesn't lead to onFailed.
        if (failure && directive.onFailed) directive.onFailed(*failure);
        if (!failure && directive.onSceneLaunched) directive.onSceneLaunched();
    } catch (...) {
        ReportFailure();
    }
}

Routine SceneLoader::Change(Directive directive) {
    if (!Services::HeadlessBuild()) co_await Await(Services::CommonUI().ShowLoadingScreen());
    // The old scene has to be gone, and a frame passed, before the bundles that its assets came
    // from are unloaded.
    co_await LoadScene(BuiltInScene::Loading);
    co_await UnloadUnusedAssets();
    co_await Await(Services::BundlesManager().UnloadBundles());
    if (directive.onEmptySceneLoaded) directive.onEmptySceneLoaded();

    co_await std::visit([this](const auto& scene) { return LoadScene(scene); }, directive.scene);
    co_await UnloadUnusedAssets();
    if (directive.onSceneLoaded) co_await Await(directive.onSceneLoaded());
}

Routine SceneLoader::LoadScene(BuiltInScene scene) {
    // Cleared before the first wait, so that nobody is handed the controller of a scene that is
    // being replaced.
    currentSceneController = nullptr;
    co_await NextFrame();
    co_await Open(EnumName(scene));
}

Routine SceneLoader::LoadScene(LinkToScene scene) {
    currentSceneController = nullptr;
    co_await NextFrame();
    const auto name = Services::BundlesManager().GetSceneByLink(scene);
    if (!name) throw std::runtime_error(Format("the content has no scene '{0}'", scene));
    co_await Open(*name);
    // A content scene without a controller fails the whole change here.
    co_await Await(FindSceneControllerWrapper());
}

IPromise<> SceneLoader::FindSceneControllerWrapper() {
    const auto* const wrapper = World::Current().FindComponent<SceneControllerWrapper>();
    if (!wrapper) return Deferred<>::Rejected("Scene Controller not found");
    return wrapper->Promise().Done(this, [this](ISceneController* found) { currentSceneController = found; });
}

ISceneController* SceneLoader::GetCurrentSceneController() {
    // A scene that no Load opened has not set the field, so test battle mode looks for the
    // controller at each call.
    if (Services::TestBattleMode()) FindSceneControllerWrapper();
    return currentSceneController.Get();
}

}  // namespace Vorlen::App
