#include "devserver/rules/Content.h"

#include "data/Bundles/BundlesHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::DevServer {

Content::Content(const std::filesystem::path& applicationFolder) {
    AddRecordsOf(applicationFolder / BuiltInResources::FileName);
    for (const auto& file :
         std::filesystem::directory_iterator(applicationFolder / BundlesHelper::PackagedFolderName)) {
        if (file.path().extension() == ".bundle") AddRecordsOf(file.path());
    }
    // All at once, so that any thread may look them up later without a lock. The cards link to the templates of their
    // skills, which are not for the server and cannot be read here; the rules never ask for a card.
    for (const auto& [path, text] : texts) {
        try {
            LoadAsset(path);
        } catch (const JsonError&) {
        }
    }
    isComplete = true;
    // The first entry of a kind wins.
    for (const ConfigLink& link : At<ConfigPathProvider>(BundlesHelper::PathProviderAssetPath).links) {
        paths.emplace(link.Name, link.Path);
    }
}

const std::string& Content::PathOf(std::string_view kind) const {
    static const std::string none;
    const auto path = paths.find(kind);
    return path != paths.end() ? path->second : none;
}

void Content::AddRecordsOf(const std::filesystem::path& file) {
    const Bundle bundle(file);
    for (const std::string& name : bundle.EntryNames()) {
        if (name.ends_with(Bundle::RecordExtension)) {
            texts.emplace(BundlesHelper::FilePathToAssetPath(name), bundle.ReadEntry(name));
        }
    }
}

AnyAsset Content::LoadAsset(std::string_view path) {
    if (const auto known = records.find(path); known != records.end()) return known->second;
    const auto text = texts.find(path);
    if (text == texts.end()) return std::make_shared<const Sprite>(nullptr);
    if (isComplete) return {};
    Json entry = Json::Parse(text->second);
    const AssetReader read = FindAssetType(entry["asset"].AsText());
    return read ? records.emplace(path, read(entry["content"], *this)).first->second : AnyAsset();
}

}  // namespace Vorlen::DevServer
