#pragma once

#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "data/SharedData/Config/BuildConfig.h"

namespace Vorlen::inline Data {

class ConfigPathProvider;

/// Checks the device's bundles against the content server's index, downloads what is missing, and finds assets.
class BundlesManager final : public Component, public IBundlesManager {
public:
    /// Takes the number of bytes newly received.
    using Progress = std::function<void(uint64_t)>;

    void Describe(Fields& fields) override;

    IStatefulEvent<bool>& ReadyState() override { return readyState; }
    void Init(uint64_t number, const BundlesSettings& bundlesSettings, ICommonUI* ui) override;
    IPromise<> DownloadBundles() override;
    IPromise<> UnloadBundles() override;
    std::optional<std::string> GetSceneByLink(const LinkToScene& link) override;

    /// Whether the server's index differs from the device's; changes nothing.
    IPromise<bool> CheckForUpdates();
    IPromise<BundlesStorageIndex> GetStorageIndexFromCDN();

    /// What a bundle file may be, whatever the server's index says.
    static constexpr uint64_t MaxBundleBytes = 256 << 20;
    /// What a JSON document from outside may be, the server's index among them.
    static constexpr uint64_t MaxDocumentBytes = 4 << 20;
    /// The least rate that a download must keep up, after its first `downloadTimeoutSeconds`, or it times out. Low
    /// enough for all the downloads that run side by side to share a slow mobile link.
    static constexpr uint64_t MinBytesPerSecond = 4 << 10;

    /// The address of a file of this build's content.
    std::string GetURL(std::string_view fileName) const;
    /// Only http and https addresses are opened, and those of packaged files that `GetURL` makes. A file longer than
    /// `maxBytes` fails.
    IPromise<std::string> DownloadByURL(const std::string& url, uint64_t maxBytes, Progress onBytesDownloaded = {});
    IPromise<std::string> DownloadByFileName(std::string_view fileName, uint64_t maxBytes,
                                             Progress onBytesDownloaded = {});

    template <class T>
    IPromise<T> DownloadJsonByFileName(std::string_view fileName) {
        return DownloadJsonByURL<T>(GetURL(fileName));
    }

private:
    struct BulkDownload;

    IPromise<std::string> DownloadText(const std::string& url) override { return DownloadByURL(url, MaxDocumentBytes); }
    AnyAsset FindAsset(std::string_view assetPath, const AssetKind& kind) override;
    std::string GetPath(std::string_view typeName) override;

    bool CheckReady() const;
    const ConfigPathProvider* PathProvider();
    /// Throws when the path provider or a record that the game cannot start without is missing or damaged.
    void RequireEssentialRecords();

    static bool UpdateRequired(const BundlesStorageIndex& cdnIndex, const BundlesStorageIndex& localIndex);
    void Update(const Deferred<>& deferred, const BundlesStorageIndex& cdnIndex, const BundlesStorageIndex& localIndex);
    IPromise<> DownloadAllMissingBundles(const BundlesStorageIndex& cdnIndex);
    Routine DownloadAllMissingBundlesRoutine(Deferred<> deferred, BundlesStorageIndex cdnIndex);
    Routine AskAboutCarrierData(std::shared_ptr<BulkDownload> bulk);
    void StartDownload(const BundlesStorageIndex::BundleInfo& info, const std::shared_ptr<BulkDownload>& bulk);
    Routine DownloadFile(std::string url, uint64_t maxBytes, Deferred<std::string> deferred,
                         Progress onBytesDownloaded);
    std::optional<std::filesystem::path> PackagedFileOf(std::string_view url) const;

    int32_t maxDownloadThreads = 1;
    int32_t warningAboutDataDownloadMBThreshold = 0;
    float downloadTimeoutSeconds = 0;

    StatefulEventInt<bool> readyState{false};
    /// The files are in place and their content is being read, before it is ready.
    bool isCheckingContent = false;
    uint64_t buildNumber = 0;
    BundlesSettings settings;
    Handle<ICommonUI> commonUI;
    std::shared_ptr<const ConfigPathProvider> pathProvider;
};

}  // namespace Vorlen::inline Data
