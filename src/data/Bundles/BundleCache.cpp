/*
 * Finds an asset by path, first in its own cache, then among the built-in resources and last in a
 * bundle. Opening a bundle also opens those that the manifest lists for it, and the cache keeps
 * them open for later calls. Standard exceptions from opening or reading a bundle are logged and
 * become an empty result.
 */
#include "data/Bundles/BundleCache.h"

#include "data/Bundles/BundlesFolder.h"
#include "data/Bundles/BundlesHelper.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::inline Data {

namespace {

void LogDamage(std::string_view bundleName, const std::exception& error) {
    Log::Error("bundle '{0}' is damaged: {1}", bundleName, error.what());
}

std::unique_ptr<Bundle> Open(std::string_view bundleName) {
    try {
        // Made inside the try, so an exception from setting up the folder is logged too and ends
        // in null.
        const BundlesFolder folder;
        if (folder.Has(bundleName)) return std::make_unique<Bundle>(folder.PathOf(bundleName));
        Log::Error("bundle '{0}' not found", bundleName);
    } catch (const std::exception& error) {
        LogDamage(bundleName, error);
    }
    return nullptr;
}

}  // namespace

BundleCache& BundleCache::Shared() {
    static BundleCache cache;
    return cache;
}

AnyAsset BundleCache::Cached(std::string_view assetPath) const {
    const auto found = assetCache.find(assetPath);
    return found != assetCache.end() ? found->second : AnyAsset();
}

const Bundle* BundleCache::GetBundleWithDependencies(const std::string& bundleName) {
    // The map owns the bundle, so the pointer holds while the entry stays. Failed openings are not
    // listed and are tried again next time.
    if (const auto found = cachedBundles.find(bundleName); found != cachedBundles.end()) return found->second.get();
    std::unique_ptr<Bundle> opened = Open(bundleName);
    if (!opened) return nullptr;

    // Listed before its dependencies are visited, which ends any cycle.
    const Bundle* bundle = (cachedBundles[bundleName] = std::move(opened)).get();
    const Manifest& all = GetManifest();
    if (const auto needs = all.find(bundleName); needs != all.end()) {
        for (const std::string& dependency : needs->second) {
            // The result is ignored: a dependency that can't be opened does not stop the bundle
            // that needs it.
            if (BundlesFolder::IsPlainFileName(dependency)) GetBundleWithDependencies(dependency);
        }
    }
    return bundle;
}

std::optional<AnyAsset> BundleCache::Read(std::string_view assetPath) {
    const std::string bundleName = BundlesHelper::AssetPathToBundleName(assetPath);
    const Bundle* bundle = GetBundleWithDependencies(bundleName);
    if (!bundle) return std::nullopt;
    try {
        const AnyAsset asset = bundle->ReadAsset(BundlesHelper::AssetPathToFilePath(assetPath, ""), *this);
        // Empty assets are not cached, so a later call reads again.
        if (asset) assetCache.emplace(assetPath, asset);
        return asset;
    } catch (const std::exception& error) {
        LogDamage(bundleName, error);
        return std::nullopt;
    }
}

AnyAsset BundleCache::Load(std::string_view path) {
    if (AnyAsset cached = Cached(path)) return cached;
    if (AnyAsset builtIn = Resources::LoadAny(path)) return builtIn;
    // A bundle that can't be opened and an asset that can't be read look the same to the caller.
    return Read(path).value_or(AnyAsset());
}

const BundleCache::Manifest& BundleCache::GetManifest() {
    if (manifest) return *manifest;
    // Without a manifest, a bundle is opened when an asset first refers to it.
    manifest.emplace();
    try {
        if (const auto bundle = Open(BundlesHelper::ManifestBundleName)) {
            // Assigned after parsing has succeeded; on an error the empty manifest stays, and
            // later calls return it without a new try.
            manifest =
                FromJson<Manifest>(Json::Parse(bundle->ReadEntry(std::string(BundlesHelper::ManifestEntryName))));
        }
    } catch (const std::exception& error) {
        LogDamage(BundlesHelper::ManifestBundleName, error);
    }
    return *manifest;
}

}  // namespace Vorlen::inline Data
