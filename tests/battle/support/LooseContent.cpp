/*
 * Serves assets from a folder of unpacked files and from JSON given by tests. The constructor only
 * indexes paths; Load parses a file on first use and keeps the result. Add writes to that same
 * store, which Load looks at first, so an added asset hides a file of the same path. Both go
 * through Read, which strips templates before their reader sees them.
 */
#include "battle/support/LooseContent.h"

#include "data/Bundles/BundlesHelper.h"
#include "data/SharedData/Config/ConfigPathProvider.h"
#include "engine/base/Files.h"
#include "engine/render/Sprite.h"

namespace Vorlen::Testing {

namespace {

bool IsBattleComponent(std::string_view key) {
    // Only the part up to the first space names the type; without a space, find gives npos and
    // substr keeps the whole key.
    const ComponentFactory factory = FindComponentType(key.substr(0, key.find(' ')));
    if (!factory) return false;
    // The factory tells nothing about its class, so one instance is made for typeid to look at.
    const std::unique_ptr<Component> made = factory();
    const Component& sample = *made;
    // The name of any class in Vorlen::Battle, as the compiler spells it.
    return std::string_view(typeid(sample).name()).starts_with("N6Vorlen6Battle");
}

void RemoveLooks(Json& object) {
    if (Json* components = object.Find("components")) {
        std::erase_if(components->AsMap(), [](const Json::Member& each) { return !IsBattleComponent(each.first); });
    }
    // Children stay in place even when they lose all their components, so the tree keeps its
    // shape.
    if (Json* children = object.Find("children")) std::ranges::for_each(children->AsList(), RemoveLooks);
}

}  // namespace

std::filesystem::path LooseContent::OfThisBuild() {
    // The link leads to the running program: /x/bin/tests gives /x/bin, then /x, then /x/unpacked.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "unpacked";
}

LooseContent::LooseContent(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension();
        if (extension != Bundle::RecordExtension && extension != Bundle::TemplateExtension) continue;
        files[BundlesHelper::FilePathToAssetPath(entry.path().lexically_relative(folder).string())] = entry.path();
    }
    // A shared pointer built on an empty owner never deletes its target. `Resources` thus doesn't
    // own this object, and the destructor has to withdraw it.
    Resources::SetSource({std::shared_ptr<void>(), static_cast<IAssetSource*>(this)});
}

LooseContent::~LooseContent() {
    Resources::SetSource(nullptr);
}

void LooseContent::Add(std::string path, std::string_view type, std::string_view json) {
    assets[std::move(path)] = Read(type, Json::Parse(json));
}

std::vector<std::string> LooseContent::Ids(std::string_view linkKind) {
    const std::string folder = GetPath(linkKind);
    std::vector<std::string> ids;
    // Lists only indexed files, not assets that came through Add. The map's order makes the result
    // sorted.
    for (const auto& [path, file] : files) {
        if (path.starts_with(folder)) ids.push_back(path.substr(folder.size()));
    }
    return ids;
}

std::string LooseContent::GetPath(std::string_view typeName) {
    return Load(BundlesHelper::PathProviderAssetPath).As<ConfigPathProvider>()->GetPath(typeName);
}

AnyAsset LooseContent::FindAsset(std::string_view assetPath, const AssetKind& kind) {
    AnyAsset asset = Load(assetPath);
    if (!kind.fits(asset)) Log::Error("there is no asset '{0}'", assetPath);
    return asset;
}

AnyAsset LooseContent::Load(std::string_view path) {
    if (const auto known = assets.find(path); known != assets.end()) return known->second;
    const auto file = files.find(path);
    if (file == files.end()) return {};
    Json entry = Json::Parse(Files::Read(file->second));
    // Read runs before the entry is created, so a reader that throws leaves no empty asset behind
    // to be found later.
    return assets[file->first] = Read(entry["asset"].AsText(), *entry.Find("content"));
}

AnyAsset LooseContent::LoadAsset(std::string_view path) {
    static const auto blank = std::make_shared<const Sprite>(nullptr);
    // An unknown path yields the one shared blank sprite here, whereas FindAsset reports an asset
    // that doesn't fit.
    return files.contains(path) || assets.contains(path) ? Load(path) : AnyAsset(blank);
}

AnyAsset LooseContent::Read(std::string_view type, Json json) {
    if (type == "Template") RemoveLooks(json);
    const AssetReader reader = FindAssetType(type);
    if (!reader) throw std::logic_error(Format("There is no asset type '{0}'", type));
    return reader(json, *this);
}

}  // namespace Vorlen::Testing
