/*
 * Runs a BundlesManager against a loopback web server and a temporary device, and checks what it
 * fetches, keeps, repairs and refuses. A test publishes contents, which puts the bundles and a
 * matching index on the server, then calls Download and compares the failure text, the recorded
 * events, the logged requests and the files on the device. Tests that step in halfway start
 * DownloadBundles themselves and move the clock with RunFrame. An answer or a file is spoiled
 * after publishing, since publishing serves sound answers again.
 */
#include <thread>

#include "core/support/MockCommonUI.h"
#include "data/Bundles/BundlesFolder.h"
#include "data/Bundles/BundlesHelper.h"
#include "data/Bundles/BundlesManager.h"
#include "data/SharedData/Config/ServerAddress.h"
#include "engine/base/Files.h"
#include "engine/base/support/FileSizeLimit.h"
#include "engine/base/support/UnreadableFile.h"
#include "engine/device/support/LoopbackHttpServer.h"
#include "engine/device/support/TemporaryDevice.h"
#include "engine/scene/BuiltInResources.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Contents = std::map<std::string, std::string>;

// The contents are 5, 6 and 5 bytes long, which gives the 16 that the tests expect in the start
// event.
const Contents ThreeBundles = {{"a", "first"}, {"b", "second"}, {"c", "third"}};

constexpr std::string_view GameSettingsBundle = "configs-gamesettings.bundle";

/// The game's own bundles, since the content is not ready without the records that every start reads, and what they
/// refer to.
const Contents& Essentials() {
    // The folder is read at the first call and then shared for the life of the process.
    static const Contents essentials = [] {
        Contents contents;
        for (const auto& file :
             std::filesystem::directory_iterator(ApplicationFolder() / BundlesHelper::PackagedFolderName)) {
            const std::string name = file.path().filename();
            // The packaged index is left out, because PublishExactly makes one that fits whatever
            // is served.
            if (name != BundlesHelper::StorageIndexFileName) contents.emplace(name, Files::Read(file));
        }
        return contents;
    }();
    return essentials;
}

/// The bytes of the first download, which brings the essentials too.
uint64_t WithEssentials(uint64_t bytes) {
    for (const auto& [name, content] : Essentials()) bytes += content.size();
    return bytes;
}

class BundlesDownloadTest : public SceneTest {
protected:
    BundlesDownloadTest() {
        // The game settings refer to built-in pictures.
        BuiltInResources::Install();
        Restart();
    }

    /// Stops the manager wherever it is and makes a new one, as the next run of the game does.
    void Restart(int threads = 2, int thresholdMebibytes = 1) {
        // The old manager goes first, so that two never work on the same folder and no event comes
        // from a manager that the test has given up.
        if (manager) manager->GetObject().DestroyNow();
        const std::string settings = Format(R"({"components": {"BundlesManager": {"maxDownloadThreads": {0},
            "warningAboutDataDownloadMBThreshold": {1}, "downloadTimeoutSeconds": 5 } } })",
                                            threads, thresholdMebibytes);
        manager = ReadTemplate(settings).Clone()->GetComponent<BundlesManager>();
        // The 7 reappears as the "/7/" in the paths that PublishExactly serves, so the two have to
        // change together.
        manager->Init(7, {server.Url(), true}, &ui);
        // The order of the entries in `events` is what the tests compare: "stale" or "current"
        // first, then "start" with the bytes to fetch, then "finished".
        manager->OnStorageValidated.Add(this, [this](bool stale) { events.push_back(stale ? "stale" : "current"); });
        manager->OnBundlesUpdateStarted.Add(this,
                                            [this](uint64_t bytes) { events.push_back(Format("start {0}", bytes)); });
        manager->OnBundlesUpdateFinished.Add(this, [this] { events.push_back("finished"); });
    }

    /// These and the essentials that they do not replace.
    void Publish(Contents contents) {
        // Inserting into a map leaves existing keys alone, so a bundle given by the test wins over
        // the essential one of the same name.
        contents.insert(Essentials().begin(), Essentials().end());
        PublishExactly(contents);
    }

    void PublishExactly(const Contents& contents) {
        BundlesStorageIndex index;
        for (const auto& [name, bytes] : contents) {
            // Hash and size describe the sound bytes. A test that then serves other bytes under
            // the same name gets a download that contradicts the index.
            index.Add(name, BundlesStorageIndex::HashOf(bytes), std::ssize(bytes));
            server.Serve("/7/" + name, {bytes});
        }
        // Served last, so that the index keeps its place even when a test publishes a bundle that
        // is itself named storage_index.json.
        server.Serve("/7/storage_index.json", {index.GetAsJson()});
    }

    /// The clock stands still meanwhile, so that no time-out can win the race against a busy machine.
    void WaitFor(const std::function<bool()>& condition) {
        // This limit runs on the real clock, since the game's clock does not move here and could
        // never end the wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        for (; !condition(); RunFrame(0)) {
            if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("The wait did not end");
            // Gives other threads a turn between two frames.
            std::this_thread::yield();
        }
    }

    /// The failure's message, or an empty text.
    std::string Finish(IPromise<> work) {
        // Fail is attached only once the promise is settled, and its handler has to run at once
        // for the message to be there on return.
        WaitFor([&] { return !work.IsPending(); });
        std::string failure;
        work.Fail(this, [&](const Failure& reason) { failure = reason.Message(); });
        return failure;
    }

    std::string Download() {
        events.clear();
        // Takes the request lines of earlier downloads out of the log, so that Fetched sees this
        // one's alone. Tests that call DownloadBundles directly have to do the same before they
        // use Fetched.
        log.Take("downloading file");
        return Finish(manager->DownloadBundles());
    }

    /// The bundles besides the essentials that the last `Download` asked for.
    std::vector<std::string> Fetched() const {
        std::vector<std::string> names;
        for (const LogLine& line : log.Lines()) {
            // The name is what follows the last slash. In a line without one, rfind gives npos,
            // and adding 1 wraps to 0, so the whole line is taken and the prefix check below
            // decides.
            const std::string name = line.text.substr(line.text.rfind('/') + 1);
            // The index is requested by each update, so names ending in .json are skipped to leave
            // the bundles.
            if (line.text.starts_with("downloading file") && !name.ends_with(".json") && !Essentials().contains(name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    /// The bundles besides the essentials.
    Contents OnDevice() const {
        Contents contents;
        for (const auto& file : std::filesystem::directory_iterator(folder.PathOf(""))) {
            const std::string name = file.path().filename();
            // Folders and the stored index are passed over, but a stray file counts, so comparing
            // with the published contents also proves that strays are gone.
            if (file.is_regular_file() && file.path().extension() != ".json" && !Essentials().contains(name)) {
                contents[name] = Files::Read(file);
            }
        }
        return contents;
    }

    TemporaryDevice device;
    BundlesFolder folder;
    LoopbackHttpServer server;
    // A strict mock fails the test on a call it was not told to expect, so each download without
    // an EXPECT_CALL also proves that the player was asked nothing.
    testing::StrictMock<MockCommonUI> ui;
    Handle<BundlesManager> manager;
    std::vector<std::string> events;
};

// Takes one device through four updates: everything new, nothing new, one bundle changed with one
// added and one dropped, and only removals.
TEST_F(BundlesDownloadTest, FetchesEverythingOnceAndThenOnlyWhatChanged) {
    Publish(ThreeBundles);
    std::pair<uint64_t, uint64_t> progress;
    manager->OnDownloadProgressChanged.Add(this, [&](uint64_t done, uint64_t total) { progress = {done, total}; });
    manager->ReadyState().OnValueChanged.Add(this, [this](bool ready) { events.push_back(ready ? "ready" : "busy"); });

    EXPECT_EQ(Download(), "");
    // No "busy" comes first, as the content was not ready before and the value does not change.
    EXPECT_THAT(events, ElementsAre("stale", Format("start {0}", WithEssentials(16)), "finished", "ready"));
    EXPECT_THAT(progress, testing::Pair(WithEssentials(16), WithEssentials(16)));
    EXPECT_EQ(OnDevice(), ThreeBundles);
    // The stored index begins with the UTF-8 byte order mark, ahead of the opening brace.
    EXPECT_TRUE(Files::Read(folder.PathOf("storage_index.json")).starts_with("\xEF\xBB\xBF{"));

    EXPECT_EQ(Download(), "");
    // With a current index the content is briefly not ready while it is checked, but neither
    // "start" nor "finished" is raised.
    EXPECT_THAT(events, ElementsAre("busy", "current", "ready"));
    EXPECT_THAT(Fetched(), IsEmpty());

    const Contents changed = {{"a", "first"}, {"b", "2nd"}, {"d", "4th"}};
    Publish(changed);
    bool required = false;
    Finish(manager->CheckForUpdates().Done(this, [&](bool answer) { required = answer; }));
    EXPECT_TRUE(required);
    EXPECT_EQ(Download(), "");
    // Of the published three, "a" is unchanged and stays. "c" is no longer listed, and the next
    // check shows that it is gone from the device.
    EXPECT_THAT(Fetched(), ElementsAre("b", "d"));
    EXPECT_EQ(OnDevice(), changed);

    Publish({{"a", "first"}});
    EXPECT_EQ(Download(), "");
    // Nothing has to be fetched, yet the index differs, so the update still starts, with 0 bytes,
    // and finishes after removing "b" and "d".
    EXPECT_THAT(events, ElementsAre("busy", "stale", "start 0", "finished", "ready"));
    EXPECT_EQ(OnDevice().size(), 1u);
}

// The index stays the same on both sides here, so the damage has to be found by looking at the
// files themselves.
TEST_F(BundlesDownloadTest, RepairsTheDevicesCopy) {
    Publish(ThreeBundles);
    Download();
    // "rotten" is as long as "second", 6 bytes, so the size alone does not give it away.
    Files::Replace(folder.PathOf("b"), "rotten");
    Files::Replace(folder.PathOf("stray"), "stray");
    remove(folder.PathOf("c"));
    {
        // The inner block ends the unreadable state before OnDevice reads the folder.
        const UnreadableFile unreadable(folder.PathOf("a"));
        EXPECT_EQ(Download(), "");
    }
    EXPECT_EQ(log.Take("a was damaged, and is set aside"), 1);
    EXPECT_THAT(Fetched(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(OnDevice(), ThreeBundles);
}

// With no usable index of its own, the device has to compare its files with the server's index.
// "a" and "c" match and are kept, "b" is fetched and the stray file goes.
TEST_F(BundlesDownloadTest, WithoutItsIndexTheDeviceKeepsTheBundlesThatMatchTheServers) {
    Publish(ThreeBundles);
    Download();
    const std::filesystem::path index = folder.PathOf("storage_index.json");
    for (const std::string_view kind : {"damaged", "missing", "unreadable", "endless"}) {
        SCOPED_TRACE(kind);
        remove(index);
        // The text breaks off in the middle of a key, so it can be read from the disk but not
        // parsed.
        if (kind != "missing") Files::Replace(index, "{\"allBund");
        // Grows the file to 1 GiB, which is expected to be set aside like an unreadable one and
        // not to reach the JSON reader.
        if (kind == "endless") std::filesystem::resize_file(index, 1 << 30);
        Files::Replace(folder.PathOf("b"), "rotten");
        Files::Replace(folder.PathOf("stray"), "stray");
        {
            std::optional<UnreadableFile> unreadable;
            if (kind == "unreadable") unreadable.emplace(index);
            EXPECT_EQ(Download(), "");
        }
        // Only the cut-off text gets as far as parsing. A missing index is no fault and leaves
        // neither message.
        EXPECT_EQ(log.Take("Can't read JSON"), kind == "damaged" ? 1 : 0);
        EXPECT_EQ(log.Take("storage_index.json was damaged, and is set aside"),
                  kind == "unreadable" || kind == "endless" ? 1 : 0);
        EXPECT_THAT(Fetched(), ElementsAre("b"));
        EXPECT_EQ(OnDevice(), ThreeBundles);
    }
}

TEST_F(BundlesDownloadTest, OneBadDownloadFailsTheUpdateAndOnlyItIsFetchedAgain) {
    // The index promises 6 bytes for "b". The bodies cover an answer cut off by the connection,
    // one that ends early at 5 bytes, one of the right length with another hash, and two that run
    // past the end.
    const std::pair<LoopbackHttpServer::Response, std::string> cases[] = {
        {{.status = 404}, "http error code: 404"},
        {{.body = "secon", .breaksOff = true}, "error: "},
        {{.body = "secon"}, "bundle 'b' arrived damaged"},
        {{.body = "SECOND"}, "bundle 'b' arrived damaged"},
        {{.body = "second and more"}, "error: The answer is longer than 6 bytes"},
        {{.body = "second", .endless = true}, "error: The answer is longer than 6 bytes"},
    };
    for (const auto& [response, failure] : cases) {
        SCOPED_TRACE(response.body);
        remove_all(folder.PathOf(""));
        Publish(ThreeBundles);
        // Comes after Publish, which serves a sound "b" at the same address, while the index goes
        // on describing that one.
        server.Serve("/7/b", response);
        EXPECT_THAT(Download(), testing::StartsWith(failure));
        EXPECT_FALSE(manager->ReadyState().Value());
        // "finished" is missing, since a failed update must not report its end as a success.
        EXPECT_THAT(events, ElementsAre("stale", Format("start {0}", WithEssentials(16))));
        EXPECT_EQ(OnDevice(), (Contents{{"a", "first"}, {"c", "third"}}));

        Publish(ThreeBundles);
        EXPECT_EQ(Download(), "");
        // The bundles that arrived beside the bad one were kept, so the second attempt asks for
        // "b" alone.
        EXPECT_THAT(Fetched(), ElementsAre("b"));
    }
}

TEST_F(BundlesDownloadTest, AFileThatCannotBeWrittenFailsTheUpdateAndTheLogSaysWhy) {
    // First the index finds no room, then a large bundle.
    log.Allow("File too large");
    // With room for 1 byte not even the index can be written. With 1 MiB the index fits, but the
    // bundle of 2 MiB does not.
    for (const rlim_t room : {rlim_t{1}, rlim_t{1} << 20}) {
        SCOPED_TRACE(room);
        remove_all(folder.PathOf(""));
        Publish({{"a", "first"}, {"large", std::string(2 << 20, 'x')}});
        std::optional<FileSizeLimit> limit(room);
        const std::string failure = Download();
        // Lifts the limit before the checks, so that it covers the download alone.
        limit.reset();
        EXPECT_THAT(failure, HasSubstr("File too large"));
        EXPECT_FALSE(manager->ReadyState().Value());
        const std::string cause = room == 1 ? "storage_index.json: File too large" : "large: File too large";
        EXPECT_EQ(log.Take(cause), 1);
    }
}

// With a limit of 0 bytes no file can grow, so a download of unchanged content must become ready
// without depending on a write.
TEST_F(BundlesDownloadTest, CurrentContentIsReadyOnAFullDisk) {
    Publish(ThreeBundles);
    Download();
    const FileSizeLimit full(0);
    EXPECT_EQ(Download(), "");
    EXPECT_TRUE(manager->ReadyState().Value());
}

TEST_F(BundlesDownloadTest, AFolderInTheIndexOrABundlesPlaceIsSetAside) {
    Publish(ThreeBundles);
    // The folder "inside" makes each of them non-empty, so a plain removal of the path would not
    // clear the place.
    for (const char* name : {"storage_index.json", "b"}) create_directories(folder.PathOf(name) / "inside");
    EXPECT_EQ(Download(), "");
    EXPECT_EQ(log.Take("is set aside"), 2);
    EXPECT_EQ(OnDevice(), ThreeBundles);
}

TEST_F(BundlesDownloadTest, AFileInTheBundlesFolderPlaceIsSetAside) {
    Publish(ThreeBundles);
    // The path for an empty name ends in a separator. Its parent is the same folder without it, a
    // path at which a plain file can stand.
    const std::filesystem::path bundles = folder.PathOf("").parent_path();
    std::filesystem::remove_all(bundles);
    Files::Replace(bundles, "not a folder");
    // The new manager meets the file in the folder's place from its start.
    Restart();
    EXPECT_EQ(Download(), "");
    EXPECT_EQ(log.Take("is set aside"), 1);
    EXPECT_EQ(OnDevice(), ThreeBundles);
}

TEST_F(BundlesDownloadTest, StalledDownloadsHoldTheirSlotsUntilTheyTimeOut) {
    Publish(ThreeBundles);
    Download();
    Publish({{"a", "1st"}, {"b", "2nd"}, {"c", "third"}});
    server.Serve("/7/a", {.body = "1s", .stalls = true});
    server.Serve("/7/b", {.body = "2n", .stalls = true});
    log.Take("downloading file");
    uint64_t received = 0;
    manager->OnDownloadProgressChanged.Add(this, [&](uint64_t done, uint64_t) { received = done; });
    const IPromise<> update = manager->DownloadBundles();
    // Both stalled answers have delivered their 2 bytes, "1s" and "2n". Until now the clock has
    // stood still, so the time-outs are measured from zero.
    WaitFor([&] { return received == 4; });

    RunFrame(4.9);
    EXPECT_THAT(Fetched(), ElementsAre("a", "b"));
    // 4.9 and 0.2 seconds make 5.1, just past the 5 seconds that Restart sets, and both downloads
    // end in the same frame.
    RunFrame(0.2);
    EXPECT_EQ(log.Take("timeout! (unscaledTime: 5.1"), 2);
    EXPECT_THAT(Finish(update), HasSubstr("timed out"));
    // The old "a" and "b" are gone and their partial successors are not kept, so only the
    // unchanged "c" is left.
    EXPECT_EQ(OnDevice(), (Contents{{"c", "third"}}));
}

TEST_F(BundlesDownloadTest, ADownloadThatTricklesInTimesOutByItsDeadline) {
    Publish(ThreeBundles);
    Download();
    Publish({{"a", "first"}, {"b", "2nd"}, {"c", "third"}});
    server.Serve("/7/b", {.body = "2nd", .trickles = true});
    uint64_t received = 0;
    manager->OnDownloadProgressChanged.Add(this, [&](uint64_t done, uint64_t) { received = done; });
    const IPromise<> update = manager->DownloadBundles();

    // Each byte comes before the time-out since the last one, and they come far below the least rate.
    for (uint64_t byte = 1; byte <= 3 && !log.Contains("timeout!"); ++byte) {
        WaitFor([&] { return received == byte; });
        RunFrame(4);
        server.Trickle();
    }
    EXPECT_THAT(Finish(update), HasSubstr("timed out"));
    EXPECT_EQ(received, 2u);
    EXPECT_EQ(log.Take("timeout! (unscaledTime: 8"), 1);
    EXPECT_FALSE(manager->ReadyState().Value());
}

TEST_F(BundlesDownloadTest, AnUpdateInterruptedAnywhereKeepsEveryGoodBundle) {
    const Contents newer = {{"a", "first"}, {"b", "2nd"}, {"c", "3rd"}, {"d", "4th"}};
    const std::vector<std::string> changed = {"b", "c", "d"};
    // Each round lets the update hang at another bundle. When it hangs at "c", "b" is already
    // stored, so the next run must ask for "c" and "d" only.
    for (auto stuck = changed.begin(); stuck != changed.end(); ++stuck) {
        // With one thread the bundles come one after another, so those before the stuck one are
        // complete and those after it have not begun.
        Restart(1);
        Publish(ThreeBundles);
        Download();
        Publish(newer);
        server.Serve("/7/" + *stuck, {.body = "x", .stalls = true});
        // Needed for the wait below, which an older line with the same path would end at once.
        log.Take("downloading file");
        manager->DownloadBundles();
        WaitFor([&] { return log.Contains("/7/" + *stuck); });

        // Destroys the manager in the middle of its download. Publishing again then replaces the
        // stalled answer with a sound one.
        Restart();
        Publish(newer);
        EXPECT_EQ(Download(), "");
        EXPECT_EQ(Fetched(), std::vector(stuck, changed.end()));
        EXPECT_EQ(OnDevice(), newer);
    }
}

TEST_F(BundlesDownloadTest, TheContentIsNotReadyWithoutTheRecordsThatEveryStartReads) {
    const auto without = [](std::string_view name) {
        Contents contents = Essentials();
        contents.erase(std::string(name));
        return contents;
    };
    // The index is computed from these very bytes, so the bundle passes the hash check and fails
    // only when it is opened.
    const Contents damagedSettings = {{std::string(GameSettingsBundle), "PK\3\4 damaged"}};
    // The order matters. The later cases get past ConfigPathProvider, which then stays read, so
    // the case without it has to come first.
    const struct {
        std::function<void()> publish;
        // `error` is the cause that the log must name, `missing` the record that the failure must
        // name.
        const char* error;
        const char* missing;
    } cases[] = {
        {[&] { PublishExactly(without("configs-configpathprovider.bundle")); },
         "bundle 'configs-configpathprovider.bundle' not found", "ConfigPathProvider"},
        {[&] { PublishExactly(without(GameSettingsBundle)); }, "bundle 'configs-gamesettings.bundle' not found",
         "GameSettings"},
        {[&] { Publish(damagedSettings); }, "bundle 'configs-gamesettings.bundle' is damaged", "GameSettings"},
    };
    // What has been read stays for the life of the process, so the sound content comes last.
    for (const auto& [publish, error, missing] : cases) {
        SCOPED_TRACE(missing);
        publish();
        EXPECT_EQ(Download(), Format("The content has no readable {0}", missing));
        EXPECT_GE(log.Take(error), 1);
        EXPECT_EQ(log.Take("The content has no readable"), 1);
        EXPECT_FALSE(manager->ReadyState().Value());
        EXPECT_THAT(events, testing::Not(testing::Contains("finished")));
    }
    Publish({});
    EXPECT_EQ(Download(), "");
    EXPECT_TRUE(manager->ReadyState().Value());
}

TEST_F(BundlesDownloadTest, ACheckOfTheContentThatThrowsLeavesItNotReady) {
    // Without the essentials the content check finds no ConfigPathProvider and logs that, which is
    // the line the sink below fails on.
    PublishExactly(ThreeBundles);
    // A sink may fail on any line, even one logged while the records are read.
    Subscription failingSink = Log::OnLine().Add(this, [](const LogLine& line) {
        if (line.text.starts_with("bundle 'configs-configpathprovider.bundle'")) throw std::runtime_error("full");
    });
    EXPECT_EQ(Download(), "full");
    failingSink.Cancel();
    EXPECT_EQ(log.Take("bundle 'configs-configpathprovider.bundle'"), 2) << "not found, then damaged";
    EXPECT_EQ(log.Take("full"), 1);

    // A check that ended in an exception counts as not passed, so an asset is refused with the
    // same message as before any download.
    EXPECT_FALSE(manager->GetAsset<ServerAddress>("Configs/Anything"));
    EXPECT_EQ(log.Take("GetAsset request came before BundlesDownloader completed bundles download process"), 1);
}

TEST_F(BundlesDownloadTest, AnUnusableIndexChangesNothing) {
    Publish(ThreeBundles);
    Download();
    // Refused means that the failure is returned and logged once, no bundle is requested and the
    // device keeps all it had, though the content does not count as ready.
    const auto expectRefused = [this](const std::string& message) {
        EXPECT_THAT(Download(), HasSubstr(message));
        EXPECT_EQ(log.Take(message), 1);
        EXPECT_THAT(Fetched(), IsEmpty());
        EXPECT_FALSE(manager->ReadyState().Value());
        EXPECT_EQ(OnDevice(), ThreeBundles);
    };
    // Names that leave the folder, contain a separator, are empty or would overwrite the index
    // itself.
    for (const std::string name : {"../escaped", "/absolute", "sub\\file", "..", "", "storage_index.json"}) {
        Publish({{name, "evil"}});
        expectRefused("is no bundle name");
    }
    server.Serve("/7/storage_index.json", {R"({"allBundles": []})"});
    expectRefused("The server's index lists no bundles");
    // One value below zero and one just above the largest allowed size, so both ends of the range
    // are tried.
    for (const int64_t size : {int64_t{-1}, int64_t{BundlesManager::MaxBundleBytes} + 1}) {
        BundlesStorageIndex index;
        index.Add("a", BundlesStorageIndex::HashOf("first"), size);
        server.Serve("/7/storage_index.json", {index.GetAsJson()});
        expectRefused(Format("bundle 'a' can't be {0} bytes long", size));
    }
    // The index has a bound of its own, 4194304 bytes or 4 MiB, since nothing announces its size
    // as it does that of a bundle.
    server.Serve("/7/storage_index.json", {.body = std::string(4096, '['), .endless = true});
    expectRefused("error: The answer is longer than 4194304 bytes");
    server.Serve("/7/storage_index.json", {.status = 503});
    expectRefused("http error code: 503");
    server.Serve("/7/storage_index.json", {R"({"allBundles": 3})"});
    expectRefused("expected a list");
}

TEST_F(BundlesDownloadTest, AsksBeforeALargeDownloadOverCarrierData) {
    constexpr size_t Mebibyte = 1 << 20;
    Publish({{"a", std::string(Mebibyte, 'w')}});
    // Brings the essentials along, so that later updates count the bytes of "a" alone. Each later
    // one uses another letter, since equal contents would not be fetched.
    EXPECT_EQ(Download(), "");
    Device::Simulated().reachability = Reachability::ViaCarrierData;
    // One byte below the threshold of 1 MiB, so nothing is asked even over carrier data.
    Publish({{"a", std::string(Mebibyte - 1, 'x')}});
    EXPECT_EQ(Download(), "");
    // A threshold of -1 turns the question off, so a whole mebibyte goes through.
    Restart(2, -1);
    Publish({{"a", std::string(Mebibyte, 'y')}});
    EXPECT_EQ(Download(), "");

    // Refusing ends the game, so that case has to come last.
    for (const bool allowed : {true, false}) {
        Restart();
        Publish({{"a", std::string(Mebibyte, allowed ? 'a' : 'd')}});
        const auto answer = Deferred<bool>::GetFromPool();
        // Exactly 1 MiB already asks, so the threshold itself belongs to the large downloads.
        EXPECT_CALL(ui, ShowLargeDownloadConfirmation(Mebibyte)).WillOnce(testing::Return(answer));
        events.clear();
        const IPromise<> update = manager->DownloadBundles();
        WaitFor([&] { return !events.empty(); });
        RunFrames(3);
        // While the answer is open, frames pass but the update does not start.
        EXPECT_THAT(events, ElementsAre("stale"));

        answer.Resolve(allowed);
        RunFrame(0);
        EXPECT_EQ(events.size() > 1, allowed);
        EXPECT_EQ(world.ExitStatus().has_value(), !allowed);
        // Only the allowed update is awaited, as the refused one has ended the game.
        if (allowed) Finish(update);
    }
}

TEST_F(BundlesDownloadTest, OpensOnlyWebAddressesAndItsOwnPackagedFiles) {
    server.Serve("/server.json", {R"({"serverPort": 80})"});
    server.Serve("/broken.json", {"{"});
    uint16_t port = 0;
    Finish(manager->DownloadJsonByURL<ServerAddress>(server.Url("/server.json"))
               .Done(this, [&](const ServerAddress& address) { port = address.serverPort; }));
    EXPECT_EQ(port, 80);
    EXPECT_NE(Finish(manager->DownloadJsonByURL<ServerAddress>(server.Url("/broken.json"))), "");

    // With the flag false the address is the base and the name, without the version that the other
    // tests have in their paths.
    manager->Init(7, {"http://host/base", false}, nullptr);
    EXPECT_EQ(manager->GetURL("f"), "http://host/base/f");

    manager->Init(7, {.useStreamingAssetsFolder = true}, nullptr);
    const std::string secret = (ApplicationFolder() / BuiltInResources::FileName).string();
    // Two addresses name a local file directly, and the third climbs out of the packaged folder.
    for (const std::string& url :
         {"file://" + secret, "jar:file://" + secret, manager->GetURL("../resources.bundle")}) {
        // SIZE_MAX rules out the length as the reason for the refusal.
        EXPECT_THAT(Finish(manager->DownloadByURL(url, SIZE_MAX)), testing::StartsWith("error: ")) << url;
    }
    EXPECT_EQ(Download(), "");
    EXPECT_TRUE(folder.Has("StreamingAssets"));
}

}  // namespace
}  // namespace Vorlen::Testing
