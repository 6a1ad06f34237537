/*
 * Opens the window and speakers, starts the client role and runs frames until the world has an
 * exit status.
 */
#include "app/Application.h"
#include "engine/backend/Speakers.h"
#include "engine/backend/Window.h"
#include "engine/device/QuitSignals.h"
#include "engine/scene/World.h"

using namespace Vorlen;

int main() try {
    Log::SetConsoleLevel(LogLevel::Warning);
    const QuitSignals signals;
    World world;
    Window window("Vorlen", 1280, 720);
    Speakers speakers;

    App::StartApplication(App::Role::Client);
    while (!world.ExitStatus()) {
        // Quit lets the current frame finish; the loop's condition then ends the run.
        if (QuitSignals::Requested()) world.Quit();
        window.ReadEvents();
        world.RunFrame();
        window.Present();
    }
    return *world.ExitStatus();
} catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
}
