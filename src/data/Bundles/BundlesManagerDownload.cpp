/*
 * Brings the device's bundles up to date with the server's index and provides the downloads for
 * it. `DownloadBundles` validates the local files, fetches the index and passes both to `Update`,
 * which either finds nothing to do or adopts the new index and fetches the files that are absent.
 * A routine starts those downloads a few at a time, and their callbacks report back through one
 * shared `BulkDownload`. Exceptions from file work are turned into rejected promises, and
 * `readyState` rises only when the whole chain resolves.
 */
#include "core/Interfaces/ICommonUI.h"
#include "data/Bundles/BundlesFolder.h"
#include "data/Bundles/BundlesHelper.h"
#include "data/Bundles/BundlesManager.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/device/HttpRequest.h"
#include "engine/scene/BuiltInResources.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Data {

namespace {

constexpr uint64_t BytesInMebibyte = 1024 * 1024;

/// What `work` threw, if anything.
std::optional<Failure> FailureOf(const std::function<void()>& work) {
    // Lets code inside promise callbacks hand on an error as a rejection. Only exceptions derived
    // from `std::exception` are caught.
    try {
        work();
        return std::nullopt;
    } catch (const std::exception&) {
        return Failure(std::current_exception());
    }
}

void LogAndReject(const Deferred<>& deferred, const Failure& failure) {
    Log::Error(failure.Message());
    deferred.Reject(failure);
}

/// Refuses a server's index that would lead the device's files astray, or have them all deleted.
void RequireUsableIndex(const BundlesStorageIndex& index) {
    if (index.allBundles.empty()) throw std::runtime_error("The server's index lists no bundles");
    for (const BundlesStorageIndex::BundleInfo& info : index.allBundles) {
        if (!BundlesFolder::IsPlainFileName(info.bundleName)) {
            throw std::runtime_error(Format("'{0}' is no bundle name", info.bundleName));
        }
        // The size is later cast to unsigned, both for the total and as the download's byte limit,
        // so a negative one must be stopped here. Exactly `MaxBundleBytes`, 268,435,456, still
        // passes.
        if (info.size < 0 || static_cast<uint64_t>(info.size) > BundlesManager::MaxBundleBytes) {
            throw std::runtime_error(Format("bundle '{0}' can't be {1} bytes long", info.bundleName, info.size));
        }
    }
}

void StoreBundle(const BundlesStorageIndex::BundleInfo& info, const std::string& bytes) {
    // Compared before anything is written, so a damaged download never takes the place of a file.
    if (!BundlesStorageIndex::HashesAreEqual(BundlesStorageIndex::HashOf(bytes), info.md5)) {
        throw std::runtime_error(Format("bundle '{0}' arrived damaged", info.bundleName));
    }
    try {
        Files::Replace(BundlesFolder().PathOf(info.bundleName), bytes);
    } catch (const std::system_error& error) {
        // A full disk, for one: the player is only told that the content could not be had.
        Log::Error("Can't keep bundle '{0}': {1}", info.bundleName, error.what());
        // Thrown on so that `StartDownload` records it as the failure of the whole update.
        throw;
    }
}

}  // namespace

// Shared by the routine and the callbacks of its downloads, so it lives until the last of them
// lets go. `usedThreadsCount` counts the downloads under way, and `lastFailure` keeps only the
// latest failure.
struct BundlesManager::BulkDownload {
    uint64_t totalBytes = 0;
    uint64_t downloadedBytes = 0;
    int32_t usedThreadsCount = 0;
    std::optional<Failure> lastFailure;
    bool permissionDownloadOverCellularGranted = false;
};

// For build 42 and `a.bundle` the address ends in `/42/a.bundle`, or in `/a.bundle` straight after
// the storage address when the number is not appended.
std::string BundlesManager::GetURL(std::string_view fileName) const {
    if (settings.useStreamingAssetsFolder) return Format("jar:file://{0}!/assets/{1}", ApplicationFolder(), fileName);
    if (!settings.appendBuildNumberToUrl) return Format("{0}/{1}", settings.bundlesStorageUrl, fileName);
    return Format("{0}/{1}/{2}", settings.bundlesStorageUrl, buildNumber, fileName);
}

std::optional<std::filesystem::path> BundlesManager::PackagedFileOf(std::string_view url) const {
    // An empty file name yields the part that all packaged addresses share, so whatever follows it
    // is the file's name.
    const std::string prefix = GetURL("");
    if (!settings.useStreamingAssetsFolder || !url.starts_with(prefix)) return std::nullopt;
    const std::string_view name = url.substr(prefix.size());
    // The index has to be let through by name, because `IsPlainFileName` refuses it. For any other
    // unfit name there is no packaged file, and `DownloadByURL` treats the address as a remote
    // one.
    if (name != BundlesHelper::StorageIndexFileName && !BundlesFolder::IsPlainFileName(name)) return std::nullopt;
    return ApplicationFolder() / BundlesHelper::PackagedFolderName / name;
}

IPromise<BundlesStorageIndex> BundlesManager::GetStorageIndexFromCDN() {
    return DownloadJsonByFileName<BundlesStorageIndex>(BundlesHelper::StorageIndexFileName);
}

bool BundlesManager::UpdateRequired(const BundlesStorageIndex& cdnIndex, const BundlesStorageIndex& localIndex) {
    return !BundlesStorageIndex::AreSimilar(cdnIndex, localIndex);
}

IPromise<bool> BundlesManager::CheckForUpdates() {
    const auto deferred = Deferred<bool>::GetFromPool();
    GetStorageIndexFromCDN()
        .Done(this,
              [deferred](const BundlesStorageIndex& cdnIndex) {
                  // Compares the two indexes only; the bundle files are neither hashed nor
                  // deleted, unlike in `DownloadBundles`.
                  deferred.Resolve(UpdateRequired(cdnIndex, BundlesFolder().LoadLocalStorageIndex()));
              })
        .Fail(this, [deferred](const Failure& failure) { deferred.Reject(failure); });
    return deferred;
}

IPromise<> BundlesManager::DownloadBundles() {
    // From here until the promise resolves, `FindAsset` gives out only assets that are already
    // cached.
    readyState.Set(false);
    const auto deferred = Deferred<>::GetFromPool();
    // Attached before any step that can settle the promise, so both successful ends of `Update`
    // raise readiness here, and a rejection leaves it down.
    deferred.Done(this, [this] { readyState.Set(true); });

    BundlesStorageIndex localIndex;
    if (const auto failure = FailureOf([&] { localIndex = BundlesFolder().LoadAndValidateLocalStorage(); })) {
        LogAndReject(deferred, *failure);
        return deferred;
    }
    // The callback captures `localIndex` and `deferred` by copy, since the answer may come after
    // this function has returned.
    GetStorageIndexFromCDN()
        .Done(this, [=, this](const BundlesStorageIndex& cdnIndex) { Update(deferred, cdnIndex, localIndex); })
        .Fail(this, [deferred](const Failure& failure) { LogAndReject(deferred, failure); });
    return deferred;
}

void BundlesManager::Update(const Deferred<>& deferred, const BundlesStorageIndex& cdnIndex,
                            const BundlesStorageIndex& localIndex) {
    // Must come before `Adopt`, which deletes each file that the index does not list.
    if (const auto failure = FailureOf([&] { RequireUsableIndex(cdnIndex); })) return LogAndReject(deferred, *failure);

    const bool updateRequired = UpdateRequired(cdnIndex, localIndex);
    OnStorageValidated.Raise(updateRequired);
    if (!updateRequired) {
        Log::Info("bundles update not required");
        // Matching indexes do not show that the records can be read, so they are tried even when
        // nothing was downloaded.
        if (const auto failure = FailureOf([this] { RequireEssentialRecords(); })) {
            return LogAndReject(deferred, *failure);
        }
        deferred.Resolve();
        return;
    }

    // The index is replaced first and only sound files are written, so an update may stop anywhere and lose nothing.
    if (const auto failure = FailureOf([&] { BundlesFolder().Adopt(cdnIndex); })) {
        return LogAndReject(deferred, *failure);
    }
    DownloadAllMissingBundles(cdnIndex)
        .Done(this,
              [this, deferred] {
                  if (const auto failure = FailureOf([this] { RequireEssentialRecords(); })) {
                      return LogAndReject(deferred, *failure);
                  }
                  // Listeners hear this while `readyState` is still false; it rises with the
                  // `Resolve` that follows.
                  OnBundlesUpdateFinished.Raise();
                  deferred.Resolve();
                  Log::Info("bundles update completed");
              })
        .Fail(this, [deferred](const Failure& failure) { deferred.Reject(failure); });
}

IPromise<> BundlesManager::DownloadAllMissingBundles(const BundlesStorageIndex& cdnIndex) {
    const auto deferred = Deferred<>::GetFromPool();
    StartRoutine(DownloadAllMissingBundlesRoutine(deferred, cdnIndex));
    return deferred;
}

// The parameters are taken by value because the routine runs on over many frames, when references
// to the caller's objects would no longer hold.
Routine BundlesManager::DownloadAllMissingBundlesRoutine(Deferred<> deferred, BundlesStorageIndex cdnIndex) {
    const BundlesFolder folder;
    auto downloadCandidates = cdnIndex.GetAllBundles();
    // Being there is enough, as `Adopt` has just removed the files whose digest differs. An update
    // that was cut short therefore fetches only what it still lacks.
    std::erase_if(downloadCandidates, [&](const auto& info) { return folder.Has(info.bundleName); });
    const auto bulk = std::make_shared<BulkDownload>();
    for (const auto& info : downloadCandidates) bulk->totalBytes += static_cast<uint64_t>(info.size);

    co_await AskAboutCarrierData(bulk);

    OnBundlesUpdateStarted.Raise(bulk->totalBytes);
    // With a limit of 3 and five files, three start at once and the fourth waits for a frame in
    // which one has ended. The limit has to be at least 1 for any to start. A failure does not
    // stop the rest, so the files that do arrive are kept for the next try.
    for (const auto& info : downloadCandidates) {
        while (bulk->usedThreadsCount >= maxDownloadThreads) co_await NextFrame();
        StartDownload(info, bulk);
    }
    while (bulk->usedThreadsCount > 0) co_await NextFrame();

    // Read only after the last download has ended, since any of them may still set it until then.
    if (bulk->lastFailure) {
        deferred.Reject(*bulk->lastFailure);
    } else {
        deferred.Resolve();
    }
}

// The division drops the remainder: with a threshold of 100, a total of 104,857,599 bytes counts
// as 99 and asks nothing, while 104,857,600 counts as 100 and does ask on carrier data.
Routine BundlesManager::AskAboutCarrierData(std::shared_ptr<BulkDownload> bulk) {
    // A negative threshold becomes a huge one, and so never asks.
    const bool large = bulk->totalBytes / BytesInMebibyte >= static_cast<uint64_t>(warningAboutDataDownloadMBThreshold);
    if (!large || !commonUI || Device::InternetReachability() != Reachability::ViaCarrierData) co_return;

    // A refusal leaves the permission false, so the routine goes on waiting and no download starts
    // while the game quits.
    commonUI->ShowLargeDownloadConfirmation(bulk->totalBytes).Done(this, [bulk](bool allowed) {
        bulk->permissionDownloadOverCellularGranted = allowed;
        if (!allowed) World::Current().Quit();
    });
    while (!bulk->permissionDownloadOverCellularGranted) co_await NextFrame();
}

void BundlesManager::StartDownload(const BundlesStorageIndex::BundleInfo& info,
                                   const std::shared_ptr<BulkDownload>& bulk) {
    // Receives only the bytes that are new since the last report, and adds them to the sum over
    // all files.
    const auto handleDownloadedBytes = [this, bulk](uint64_t count) {
        bulk->downloadedBytes += count;
        OnDownloadProgressChanged.Raise(bulk->downloadedBytes, bulk->totalBytes);
    };
    // Raised before the request, because a packaged file is read within that call and its promise
    // comes back already settled. `Always` lowers it again after success or failure, which frees
    // the place for the next file.
    ++bulk->usedThreadsCount;
    // The size in the index is the limit, so a longer file fails while loading; a shorter one is
    // caught by the digest in `StoreBundle`.
    DownloadByFileName(info.bundleName, static_cast<uint64_t>(info.size), handleDownloadedBytes)
        .Done(this,
              [info, bulk](const std::string& bytes) {
                  if (const auto failure = FailureOf([&] { StoreBundle(info, bytes); })) bulk->lastFailure = failure;
              })
        .Fail(this, [bulk](const Failure& failure) { bulk->lastFailure = failure; })
        .Always(this, [bulk] { --bulk->usedThreadsCount; });
}

IPromise<std::string> BundlesManager::DownloadByFileName(std::string_view fileName, uint64_t maxBytes,
                                                         Progress onBytesDownloaded) {
    return DownloadByURL(GetURL(fileName), maxBytes, std::move(onBytesDownloaded));
}

IPromise<std::string> BundlesManager::DownloadByURL(const std::string& url, uint64_t maxBytes,
                                                    Progress onBytesDownloaded) {
    Log::Info("downloading file: {0}", url);
    const auto deferred = Deferred<std::string>::GetFromPool();
    // A packaged file is read on the spot, within this call, and reports its whole size as a
    // single step of progress. Other addresses are handed to a routine that spreads the work over
    // frames.
    const auto packaged = PackagedFileOf(url);
    if (!packaged) {
        StartRoutine(DownloadFile(url, maxBytes, deferred, std::move(onBytesDownloaded)));
        return deferred;
    }

    std::string bytes;
    if (const auto failure = FailureOf([&] { bytes = Files::Read(*packaged, maxBytes); })) {
        return deferred.Reject("error: {0}", failure->Message());
    }
    if (onBytesDownloaded) onBytesDownloaded(bytes.size());
    return deferred.Resolve(std::move(bytes));
}

Routine BundlesManager::DownloadFile(std::string url, uint64_t maxBytes, Deferred<std::string> deferred,
                                     Progress onBytesDownloaded) {
    HttpRequest request = HttpRequest::Get(url, maxBytes);
    uint64_t bytesDownloadedReported = 0;
    const double started = Time::Real();
    double timeoutTime = started + downloadTimeoutSeconds;
    while (true) {
        // Polled before the body is measured, so the bytes that come with the final poll are still
        // reported before the loop ends.
        const bool done = request.Poll();
        const double now = Time::Real();
        if (const uint64_t received = request.Body().size(); received > bytesDownloadedReported) {
            if (onBytesDownloaded) onBytesDownloaded(received - bytesDownloadedReported);
            bytesDownloadedReported = received;
            timeoutTime = now + downloadTimeoutSeconds;
        }
        if (done) break;
        // Each new byte puts off the time-out, so one that trickles in ends by a deadline that grows only as fast as
        // the least rate brings bytes.
        const double deadline =
            started + downloadTimeoutSeconds + static_cast<double>(bytesDownloadedReported) / MinBytesPerSecond;
        // Whichever limit comes first ends the download. With a time-out of 10 seconds and 40,960
        // bytes received, `deadline` lies 10 + 40,960 / 4,096 = 20 seconds after the start, while
        // `timeoutTime` lies 10 seconds after the latest new bytes.
        if (now > timeoutTime || now > deadline) {
            Log::Error("timeout! (unscaledTime: {0}, timeoutTime: {1})", now, std::min(timeoutTime, deadline));
            deferred.Reject("The download timed out");
            co_return;
        }
        co_await NextFrame();
    }

    // Tested first so that an answer with an error status is reported with its code, and its body
    // is not passed on as the file.
    if (request.IsHttpError()) {
        deferred.Reject("http error code: {0} ({1})", request.StatusCode(), request.Error());
    } else if (request.IsNetworkError()) {
        deferred.Reject("error: {0}", request.Error());
    } else {
        deferred.Resolve(request.Body());
    }
}

}  // namespace Vorlen::inline Data
