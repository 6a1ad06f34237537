#pragma once

#include "core/Promises/Deferred.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Template.h"

namespace Vorlen::inline Data {
struct BundlesSettings;
}

namespace Vorlen::inline Core {

class ICommonUI;

/// Keeps the device's copy of the content up to date, and finds assets in it.
///
/// A lookup that finds nothing logs why and gives null. What it finds stays valid for the life of the process.
class IBundlesManager {
public:
    /// A scene object or a component is taken from the root of a template, to be read or cloned.
    template <class T>
    static constexpr bool IsTemplate = std::derived_from<T, Object>;
    template <class T>
    using Asset = std::conditional_t<IsTemplate<T>, T*, std::shared_ptr<const T>>;

    virtual ~IBundlesManager() = default;

    /// True once the content is verified and complete.
    virtual IStatefulEvent<bool>& ReadyState() = 0;

    Event<uint64_t, uint64_t> OnDownloadProgressChanged;  ///< Bytes downloaded, and in all.
    Event<uint64_t> OnBundlesUpdateStarted;               ///< Bytes to download.
    Event<bool> OnStorageValidated;                       ///< Whether an update is required.
    Event<> OnBundlesUpdateFinished;

    /// `commonUI` asks before a large download over carrier data; with null nobody is asked.
    virtual void Init(uint64_t buildNumber, const BundlesSettings& settings, ICommonUI* commonUI) = 0;
    virtual IPromise<> DownloadBundles() = 0;
    /// Closes the bundle files; the assets taken from them stay.
    virtual IPromise<> UnloadBundles() = 0;

    template <class T>
    IPromise<T> DownloadJsonByURL(const std::string& url) {
        const auto deferred = Deferred<T>::GetFromPool();
        DownloadText(url)
            .Done(Object::Process(),
                  [deferred](const std::string& text) {
                      std::optional<T> record;
                      try {
                          record = FromJson<T>(Json::Parse(text));
                      } catch (const JsonError& error) {
                          deferred.Reject(Failure(error));
                      }
                      if (record) deferred.Resolve(std::move(*record));
                  })
            .Fail(Object::Process(), [deferred](const Failure& failure) { deferred.Reject(failure); });
        return deferred;
    }

    template <class T>
    Asset<T> GetAsset(std::string_view assetPath) {
        const AssetKind kind{ExtensionOf<T>(), [](const AnyAsset& asset) { return !!CastFromAsset<T>(asset); }};
        return CastFromAsset<T>(FindAsset(assetPath, kind));
    }

    template <class T, class L>
    Asset<T> GetByLink(const L& link) {
        return GetAsset<T>(GetPath(L::Kind).append(link.LinkedObjectId()));
    }

    /// The one record of a type, which names its entry of the path provider in `Kind`.
    template <class T>
    Asset<T> GetByType() {
        return GetAsset<T>(GetPath(T::Kind));
    }

    /// The name to load the scene by.
    virtual std::optional<std::string> GetSceneByLink(const LinkToScene& link) = 0;

    /// Bundles are read-only on a device, so this always fails.
    template <class T, class L>
    IPromise<> SaveByLink(const L&, const T&, bool /*allowOverwrite*/) {
        return Deferred<>::Rejected("Saving into the content bundles is not supported");
    }

protected:
    /// What a lookup wants.
    struct AssetKind {
        std::string_view extension;
        bool (*fits)(const AnyAsset&);
    };

    virtual IPromise<std::string> DownloadText(const std::string& url) = 0;
    virtual AnyAsset FindAsset(std::string_view assetPath, const AssetKind& kind) = 0;
    /// The path of a single record, or what comes before the ids of a kind of link.
    virtual std::string GetPath(std::string_view typeName) = 0;

private:
    template <class T>
    static constexpr std::string_view ExtensionOf() {
        if constexpr (requires { T::FileExtension; }) return T::FileExtension;
        return IsTemplate<T> ? Bundle::TemplateExtension : Described<T> ? Bundle::RecordExtension : "";
    }

    template <class T>
    static Asset<T> CastFromAsset(const AnyAsset& asset) {
        if constexpr (!IsTemplate<T>) {
            return asset.As<T>();
        } else if (const auto held = asset.As<Template>(); !held) {
            return nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            return &held->Root();
        } else {
            return held->Root().template GetComponent<T>();
        }
    }
};

}  // namespace Vorlen::inline Core
