/*
 * Gives programs without a screen their input and output: the service address from the command
 * line, the content download, result lines on the standard output, and one common way to fail.
 * GiveUp is where the failures end, with OrGiveUp turning exceptions into calls to it.
 */
#include "app/Root/Scenarios/Headless.h"

#include <cstdio>

#include "core/Helpers/CommandLineArgs.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildConfig.h"
#include "engine/scene/World.h"

namespace Vorlen::App::Headless {

ServerAddress ServiceAddress() {
    const auto host = CommandLineArgs::TryGetString(CommandLineArgs::Name::ServerAddress);
    const auto port = CommandLineArgs::TryGetUint16(CommandLineArgs::Name::ServerPort);
    // One of the two is not enough: a host without a port throws as well.
    if (!host || !port) throw std::invalid_argument("address and/or port not found in command line arguments");
    return {*host, *port};
}

IPromise<> DownloadContent() {
    return Services::BundlesManager().DownloadBundles().Fail(Object::Process(), [](const Failure& failure) {
        GiveUp(std::runtime_error(Format("Can't get the content from {0}: {1}",
                                         Services::BuildConfig().bundles.bundlesStorageUrl, failure.Message())));
    });
}

void Print(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe or a file is usually buffered in blocks, so without the flush a reader
    // could wait long for the line.
    std::fflush(stdout);
}

void PrintResult(const BattleTotalData& total) {
    const BattleEndData& end = total.endData;
    // The duration is rounded to one decimal, so 61.27 is printed as 61.3 s.
    Print(Format("Battle {0}: {1} ({2}) after {3:0.0} s, stars {4}, score {5}", total.startData.battleId,
                 end.resultType, end.reason, end.battleDuration, end.starsCount, end.score));
}

// Control comes back to the caller, which has to stop its own work after this call.
void GiveUp(const Failure& failure) {
    World::Current().Quit(EXIT_FAILURE);
    Log::Exception(failure);
}

void OrGiveUp(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // Covers only what is thrown while `work` runs. A promise started inside it needs its own
        // Fail handler.
        GiveUp(std::current_exception());
    }
}

}  // namespace Vorlen::App::Headless
