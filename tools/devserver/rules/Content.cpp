#include "devserver/rules/Content.h"

#include "data/Bundles/BundlesHelper.h"
#include "engine/scene/Bundle.h"

namespace Vorlen::DevServer {

Content::Content(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (!file.path().filename().string().starts_with("configs-")) continue;
        const Bundle bundle(file.path());
        for (const std::string& name : bundle.EntryNames()) {
            if (name.ends_with(Bundle::RecordExtension)) {
                texts.emplace(BundlesHelper::FilePathToAssetPath(name), bundle.ReadEntry(name));
            }
        }
    }
    paths = &At<ConfigPathProvider>(BundlesHelper::PathProviderAssetPath);
}

AnyAsset Content::LoadAsset(std::string_view path) {
    if (const auto known = records.find(path); known != records.end()) return known->second;
    const auto text = texts.find(path);
    if (text == texts.end()) return {};
    Json entry = Json::Parse(text->second);
    const AssetReader read = FindAssetType(entry["asset"].AsText());
    return read ? records.emplace(path, read(entry["content"], *this)).first->second : AnyAsset();
}

}  // namespace Vorlen::DevServer
