#include "engine/scene/BuiltInResources.h"

#include "engine/base/Log.h"

namespace Vorlen::inline Engine {

namespace {

std::map<std::string_view, AssetMaker>& Makers() {
    static std::map<std::string_view, AssetMaker> makers;
    return makers;
}

}  // namespace

std::filesystem::path ApplicationFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

bool RegisterAssetMaker(std::string_view prefix, AssetMaker maker) {
    return Makers().emplace(prefix, maker).second;
}

AssetMaker FindAssetMaker(std::string_view path) {
    for (const auto& [prefix, maker] : Makers()) {
        if (path.starts_with(prefix)) return maker;
    }
    return nullptr;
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
        const AssetMaker maker = FindAssetMaker(path);
        const AnyAsset asset = maker ? maker(path) : bundle.ReadAsset(path, *this);
        if (asset) loaded.emplace(path, asset);
        return asset;
    } catch (const std::exception& error) {
        Log::Error("bundle '{0}' is damaged: {1}", FileName, error.what());
        return {};
    }
}

}  // namespace Vorlen::inline Engine
