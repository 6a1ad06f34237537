/*
 * Serves assets and scenes from the shared `BundleCache`, and refuses to read new ones until the
 * content is ready. Lookups by type go through the path provider, which is itself an asset and is
 * read on first use. Before readiness is announced, `RequireEssentialRecords` reads the key
 * records with `isCheckingContent` raised, which lets its own reads through the gate in
 * `CheckReady`.
 */
#include "data/Bundles/BundlesManager.h"

#include "core/Interfaces/ICommonUI.h"
#include "data/Bundles/BundleCache.h"
#include "data/Bundles/BundlesHelper.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/ConfigPathProvider.h"
#include "data/SharedData/Config/DailyRewardsConfig.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Data {

VORLEN_COMPONENT(BundlesManager);

namespace {

/// The kind of the first of these records that cannot be read; empty when all can.
template <class... Records>
std::string_view FirstUnreadable(IBundlesManager& bundles) {
    // Stays empty when every record can be read. A record that can't be read stores its kind here,
    // and the `false` after the comma ends the chain.
    std::string_view missing;
    // Stops at the first that is missing, so that only it is logged.
    static_cast<void>(((bundles.GetByType<Records>() || (missing = Records::Kind, false)) && ...));
    return missing;
}

/// Holds a flag up for as long as it lives, however its scope ends.
class Raised {
public:
    // The destructor lowers the flag rather than restoring its earlier value, so two of these on
    // one flag must not be nested.
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag;
};

}  // namespace

void BundlesManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("maxDownloadThreads", maxDownloadThreads);
    fields.Required("warningAboutDataDownloadMBThreshold", warningAboutDataDownloadMBThreshold);
    fields.Required("downloadTimeoutSeconds", downloadTimeoutSeconds);
}

// Has to come before any download, since `GetURL` builds addresses from the settings and the build
// number. Without a `ui`, no question about carrier data is asked.
void BundlesManager::Init(uint64_t number, const BundlesSettings& bundlesSettings, ICommonUI* ui) {
    buildNumber = number;
    settings = bundlesSettings;
    commonUI = ui;
}

IPromise<> BundlesManager::UnloadBundles() {
    // Closes the open bundles only; the assets already read stay in the cache, and `FindAsset`
    // still returns them.
    BundleCache::Shared().UnloadBundles();
    return Deferred<>::Resolved();
}

bool BundlesManager::CheckReady() const {
    if (readyState.Value() || isCheckingContent) return true;
    Log::Error("GetAsset request came before BundlesDownloader completed bundles download process");
    return false;
}

void BundlesManager::RequireEssentialRecords() {
    // `readyState` is still false here, so without the flag `CheckReady` would turn these reads
    // down.
    const Raised checking(isCheckingContent);
    const std::string_view missing =
        PathProvider()
            ? FirstUnreadable<GameSettings, BuildingLevels, DailyRewardsConfig, PlayerLevels, TutorialConfig>(*this)
            : "ConfigPathProvider";
    if (missing.empty()) return;

    // The next try may bring other files, which have to be opened anew.
    BundleCache::Shared().UnloadBundles();
    throw std::runtime_error(Format("The content has no readable {0}", missing));
}

AnyAsset BundlesManager::FindAsset(std::string_view assetPath, const AssetKind& kind) {
    BundleCache& cache = BundleCache::Shared();
    // Looked up ahead of the readiness check, so an asset read earlier can still be had while an
    // update runs.
    if (AnyAsset cached = cache.Cached(assetPath)) return cached;
    if (!CheckReady()) return {};

    const std::optional<AnyAsset> asset = cache.Read(assetPath);
    // No value means that the bundle could not be opened, which `Read` has logged already. An
    // asset of the wrong kind is logged here but still returned, and the caller's cast decides, as
    // `As<Template>` does in `GetSceneByLink`.
    if (asset && !kind.fits(*asset)) {
        Log::Error("there're no asset '{0}' in asset bundle '{1}'",
                   BundlesHelper::AssetPathToFilePath(assetPath, kind.extension),
                   BundlesHelper::AssetPathToBundleName(assetPath));
    }
    return asset.value_or(AnyAsset());
}

const ConfigPathProvider* BundlesManager::PathProvider() {
    // A failed read leaves the pointer null, so the next call tries again.
    if (!pathProvider) pathProvider = GetAsset<ConfigPathProvider>(BundlesHelper::PathProviderAssetPath);
    return pathProvider.get();
}

std::string BundlesManager::GetPath(std::string_view typeName) {
    if (const ConfigPathProvider* provider = PathProvider()) return provider->GetPath(typeName);
    Log::Error("ConfigPathProvider not found! Should be inside Configs/ folder!");
    return "";
}

std::optional<std::string> BundlesManager::GetSceneByLink(const LinkToScene& link) {
    const std::string assetPath = GetPath(LinkToScene::Kind).append(link.LinkedObjectId());
    // The cache is asked for the bundle directly below, without passing through the check in
    // `FindAsset`.
    if (!CheckReady()) return std::nullopt;
    BundleCache& cache = BundleCache::Shared();
    const Bundle* bundle = cache.GetBundleWithDependencies(BundlesHelper::AssetPathToBundleName(assetPath));
    if (!bundle) return std::nullopt;

    // The link gives only the bundle, not the name of the scene inside it, so the bundle must hold
    // exactly one entry with the scene extension.
    std::vector<std::string> scenes = bundle->EntryNames();
    std::erase_if(scenes, [](const std::string& name) { return !name.ends_with(Bundle::SceneExtension); });
    if (scenes.size() != 1) {
        Log::Error("asset bundle {0} contains no or contains more than one scene",
                   BundlesHelper::AssetPathToFilePath(assetPath, Bundle::SceneExtension));
        return std::nullopt;
    }

    const AssetKind scene{Bundle::SceneExtension, [](const AnyAsset& asset) { return !!asset.As<Template>(); }};
    const auto content = FindAsset(BundlesHelper::FilePathToAssetPath(scenes.front()), scene).As<Template>();
    if (!content) return std::nullopt;
    // The scene goes by its bare file name: an entry in `Assets/BundlesSrc/Scenes/` whose file is
    // `Fort1` plus one extension is registered as `Fort1`.
    const std::string name = std::filesystem::path(scenes.front()).stem();
    World::Current().AddScene(name, content);
    return name;
}

}  // namespace Vorlen::inline Data
