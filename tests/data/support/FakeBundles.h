/*
 * Stands in for the bundle service with a map from asset path to asset. Put and FindAsset have to
 * agree on the path, which is the kind's name, a slash and, for a linked asset, its id. Loading
 * steps succeed at once, while text downloads are rejected.
 */
#pragma once

#include "core/Interfaces/IBundlesManager.h"

namespace Vorlen::Testing {

/// Serves just the assets that a test puts in, and counts the lookups.
class FakeBundles final : public Object, public IBundlesManager {
public:
    template <class T, class L>
    void Put(const L& link, T asset) {
        assets[GetPath(L::Kind) + link.LinkedObjectId()] = std::make_shared<T>(std::move(asset));
    }

    template <class T>
    void Put(T single) {
        // With no id the path ends at the slash, so there is one such asset for each kind, and a
        // second Put replaces it.
        assets[GetPath(T::Kind)] = std::make_shared<T>(std::move(single));
    }

    IStatefulEvent<bool>& ReadyState() override { return ready; }
    void Init(uint64_t, const BundlesSettings&, ICommonUI*) override {}
    IPromise<> DownloadBundles() override { return Deferred<>::Resolved(); }
    IPromise<> UnloadBundles() override { return Deferred<>::Resolved(); }
    std::optional<std::string> GetSceneByLink(const LinkToScene&) override { return std::nullopt; }

    int lookups = 0;

private:
    IPromise<std::string> DownloadText(const std::string&) override {
        return Deferred<std::string>::Rejected("offline");
    }
    std::string GetPath(std::string_view typeName) override { return std::string(typeName) + "/"; }

    AnyAsset FindAsset(std::string_view assetPath, const AssetKind&) override {
        ++lookups;
        // A path that was never put gives an empty asset, and the miss is counted too.
        return assets[std::string(assetPath)];
    }

    StatefulEventInt<bool> ready{true};
    std::map<std::string, AnyAsset> assets;
};

}  // namespace Vorlen::Testing
