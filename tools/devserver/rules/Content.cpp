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
    paths = &At<ConfigPathProvider>(BundlesHelper::PathProviderAssetPath);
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
    const auto known = [&]() -> std::optional<AnyAsset> {
        const std::shared_lock lock(recordsGate);
        const auto found = records.find(path);
        return found != records.end() ? std::optional(found->second) : std::nullopt;
    };
    if (auto record = known()) return *record;
    const std::lock_guard lock(reading);
    if (auto record = known()) return *record;

    const auto text = texts.find(path);
    if (text == texts.end()) return std::make_shared<const Sprite>(nullptr);
    Json entry = Json::Parse(text->second);
    const AssetReader read = FindAssetType(entry["asset"].AsText());
    if (!read) return {};
    AnyAsset record = read(entry["content"], *this);
    const std::lock_guard write(recordsGate);
    return records.emplace(path, std::move(record)).first->second;
}

}  // namespace Vorlen::DevServer
