/*
 * Serves the program's own bundle as the source of Resources. Load answers from its cache first
 * and passes itself to the bundle, so that assets referred to are cached too.
 */
#include "engine/scene/BuiltInResources.h"

#include "engine/base/Log.h"

namespace Vorlen::inline Engine {

std::filesystem::path ApplicationFolder() {
    // The link /opt/game/bin/game, say, gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::shared_ptr<BuiltInResources> BuiltInResources::OfApplication() {
    // One for the process, because cached content of other bundles may point into it.
    static const auto resources = std::make_shared<BuiltInResources>(ApplicationFolder() / FileName);
    return resources;
}

void BuiltInResources::Install() {
    Resources::SetSource(OfApplication());
}

AnyAsset BuiltInResources::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    try {
        const AnyAsset asset = bundle.ReadAsset(path, *this);
        // Misses and failures are not kept, so a repeated request reads the bundle again.
        if (asset) loaded.emplace(path, asset);
        return asset;
    } catch (const std::exception& error) {
        Log::Error("bundle '{0}' is damaged: {1}", FileName, error.what());
        return {};
    }
}

}  // namespace Vorlen::inline Engine
