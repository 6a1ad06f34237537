/*
 * Starts the application in a given role and, in RunHeadless, runs its frames until the world has
 * an exit status. The world is created before StartApplication, which loads the "Main" scene into
 * the current one.
 */
#include "app/Application.h"

#include <thread>

#include "core/Helpers/CommandLineArgs.h"
#include "engine/device/QuitSignals.h"
#include "engine/scene/BuiltInResources.h"
#include "engine/scene/World.h"

namespace Vorlen::App {

namespace {

constexpr std::chrono::milliseconds HeadlessFramePause{5};

class RoleResources final : public IAssetSource {
public:
    explicit RoleResources(Role role) : folder(Format("Roles/{0}/", role)) {}

    AnyAsset Load(std::string_view path) override {
        // The role's own asset hides the shared one of the same path, which is the fallback.
        const AnyAsset own = builtIn->Load(folder + std::string(path));
        return own ? own : builtIn->Load(path);
    }

private:
    const std::string folder;
    const std::shared_ptr<IAssetSource> builtIn = BuiltInResources::OfApplication();
};

}  // namespace

void StartApplication(Role role) {
    Resources::SetSource(std::make_shared<RoleResources>(role));
    World::Current().LoadScene("Main");
}

// The handler covers the whole function, so the world is already destroyed when the error is
// logged.
int RunHeadless(Role role, int argc, char** argv) try {
    CommandLineArgs::Set({argv, argv + argc});
    Log::SetConsoleLevel(LogLevel::Warning);
    const QuitSignals signals;

    World world;
    StartApplication(role);
    while (!world.ExitStatus()) {
        if (QuitSignals::Requested()) world.Quit();
        world.RunFrame();
        // Only an idle frame is followed by a pause, so pending work is not slowed down.
        if (world.WasIdle()) std::this_thread::sleep_for(HeadlessFramePause);
    }
    return *world.ExitStatus();
} catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
}

}  // namespace Vorlen::App
