#pragma once

#include "engine/scene/Bundle.h"

namespace Vorlen::inline Data {

/// The bundles that are open and the assets read from them. The process has one, which outlives restarts and content
/// updates.
class BundleCache final : private IAssetSource {
public:
    static BundleCache& Shared();

    /// An asset that has been read before, or nothing.
    AnyAsset Cached(std::string_view assetPath) const;

    /// Opens a bundle of the device's folder and all that it depends on. Null, after an error line, when it is missing
    /// or damaged.
    const Bundle* GetBundleWithDependencies(const std::string& bundleName);

    /// Reads and keeps an asset; it is empty when its bundle does not hold it. Nothing at all, after an error line,
    /// when the bundle is missing or damaged.
    std::optional<AnyAsset> Read(std::string_view assetPath);

    void UnloadBundles() { cachedBundles.clear(); }

private:
    using Manifest = std::map<std::string, std::vector<std::string>>;

    /// What an asset refers to: a built-in resource, or an asset of any bundle.
    AnyAsset Load(std::string_view path) override;
    const Manifest& GetManifest();

    std::optional<Manifest> manifest;
    std::map<std::string, AnyAsset, std::less<>> assetCache;
    std::map<std::string, std::unique_ptr<Bundle>> cachedBundles;
};

}  // namespace Vorlen::inline Data
