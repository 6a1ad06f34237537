/*
 * Keeps two process-wide things: the readers of asset types by name, and the source that Resources
 * loads from. Until SetSource is called, loading gives an empty asset.
 */
#include "engine/scene/Assets.h"

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {

namespace {

std::map<std::string_view, AssetReader>& AssetTypes() {
    // Made on first use, so that registrations in other files' static initialisers find it ready.
    // Keys are views, so a name must outlive the registry.
    static std::map<std::string_view, AssetReader> registry;
    return registry;
}

std::shared_ptr<IAssetSource>& BuiltIn() {
    static std::shared_ptr<IAssetSource> source;
    return source;
}

}  // namespace

bool RegisterAssetType(std::string_view name, AssetReader reader) {
    if (!AssetTypes().emplace(name, reader).second)
        throw std::logic_error(Format("Two asset types are named {0}", name));
    return true;
}

AssetReader FindAssetType(std::string_view name) {
    const auto found = AssetTypes().find(name);
    return found != AssetTypes().end() ? found->second : nullptr;
}

void Resources::SetSource(std::shared_ptr<IAssetSource> source) {
    BuiltIn() = std::move(source);
}

AnyAsset Resources::LoadAny(std::string_view path) {
    return BuiltIn() ? BuiltIn()->Load(path) : AnyAsset();
}

}  // namespace Vorlen::inline Engine
