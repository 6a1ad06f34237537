// The content server's index, served over loopback to the real bundles manager: the download, the checks, the
// cleaning of the device's folder and the downloads that it asks for.

#include <thread>

#include "data/Bundles/BundlesFolder.h"
#include "data/Bundles/BundlesManager.h"
#include "engine/base/Files.h"
#include "engine/device/support/LoopbackHttpServer.h"
#include "engine/device/support/TemporaryDevice.h"
#include "engine/scene/World.h"

namespace {

using namespace Vorlen;
using namespace Vorlen::Testing;

/// The device keeps this bundle, unless an index that lists it otherwise is taken.
constexpr std::string_view Kept = "kept.bundle";

struct Storage {
    Storage() {
        Log::SetConsoleLevel(std::nullopt);
        manager = SceneObject::Create("Bundles")->AddComponent<BundlesManager>();
        manager->Init(1, {.bundlesStorageUrl = server.Url()}, nullptr);
        server.Serve("/" + std::string(Kept), {"kept"});
    }

    ManualClock clock;
    World world;
    TemporaryDevice device;
    LoopbackHttpServer server;
    Handle<BundlesManager> manager;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static auto* const storage = new Storage;
    // A device that holds a bundle and has lost its own index.
    const BundlesFolder folder;
    remove(folder.PathOf("storage_index.json"));
    Files::Replace(folder.PathOf(Kept), "kept");

    storage->server.Serve("/storage_index.json", {std::string(data, size)});
    const IPromise<> update = storage->manager->DownloadBundles();
    // The clock stands still, so that no download times out.
    while (update.IsPending()) {
        storage->world.RunFrame();
        std::this_thread::yield();
    }

    // An index that lists nothing wipes nothing, and no name leads out of the folder.
    const std::string text(data, size);
    if (BundlesStorageIndex::GetFromJson(text).allBundles.empty() && !folder.Has(Kept)) std::abort();
    for (const auto& file : std::filesystem::directory_iterator(folder.PathOf(""))) {
        if (!file.is_regular_file()) std::abort();
    }
    return 0;
}
