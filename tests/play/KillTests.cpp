#include <gmock/gmock.h>
#include <condition_variable>
#include <thread>

#include "data/Bundles/BundlesHelper.h"
#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "data/SharedData/PlayerInfo.h"
#include "devserver/support/LocalServer.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono;

/// The game's own program on one device, against the local server, which tells what it was asked for and can hold a
/// content file back until the test lets it go.
class KilledGame : public testing::Test {
protected:
    KilledGame() {
        server.options.onRequest = [this](const std::string& name) {
            std::unique_lock lock(mutex);
            requests.push_back(name);
            heard.notify_all();
            heard.wait(lock, [&] { return name != heldBack; });
        };
        server.Start();
    }

    ~KilledGame() override { LetGo(); }

    void HoldBack(const std::string& name) {
        const std::lock_guard lock(mutex);
        heldBack = name;
    }

    void LetGo() {
        const std::lock_guard lock(mutex);
        heldBack.clear();
        heard.notify_all();
    }

    bool WasAskedFor(const std::string& name) {
        const std::lock_guard lock(mutex);
        return std::ranges::count(requests, name) > 0;
    }

    /// What the server has been asked for since the last call.
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

    void WaitUntil(const std::function<bool()>& isDone, std::string_view what, const Program& game) {
        for (const auto end = steady_clock::now() + 1min; !isDone();) {
            ASSERT_LT(steady_clock::now(), end) << "no " << what << ":\n" << game.Output();
            std::this_thread::sleep_for(10ms);
        }
    }

    /// Starts the game, and waits until it has logged in anew, which it does only with its content complete.
    std::unique_ptr<Program> StartAndLogIn() {
        const auto stored = [this] { return std::filesystem::exists(playerInfo) ? Files::Read(playerInfo) : ""; };
        const std::string before = stored();
        auto game = std::make_unique<Program>("vorlen", home.Path(), server->Url());
        WaitUntil([&] { return stored() != before; }, "login", *game);
        return game;
    }

    /// The bundles that the server has been asked for since the last call.
    std::vector<std::string> TakeBundleRequests() {
        std::vector<std::string> bundles = TakeRequests();
        std::erase_if(bundles, [this](const std::string& name) { return !std::ranges::count(names, name); });
        return bundles;
    }

    const std::filesystem::path packed = ApplicationFolder() / BundlesHelper::PackagedFolderName;
    const BundlesStorageIndex served =
        BundlesStorageIndex::GetFromJson(Files::Read(packed / BundlesHelper::StorageIndexFileName));
    const std::vector<std::string> names = served.GetAllBundleNames();

    LocalServer server;
    TemporaryFolder home;
    const std::filesystem::path bundles = home / "data" / "vorlen" / "Bundles";
    const std::filesystem::path playerInfo = home / "data" / "vorlen" / Format("{0}.json", PlayerInfo::TypeName);

private:
    std::mutex mutex;
    std::condition_variable heard;
    std::vector<std::string> requests;
    std::string heldBack;
};

TEST_F(KilledGame, TheDownloadGoesOnWithWhatItLackedAndAllIsInPlaceAfterwards) {
    ASSERT_GT(names.size(), 2u);
    const std::string heldOne = names[names.size() / 2];
    HoldBack(heldOne);
    const auto arrived = [&] {
        return std::ranges::count_if(names, [&](const auto& name) { return std::filesystem::exists(bundles / name); });
    };
    {
        Program game("vorlen", home.Path(), server->Url());
        // Every other bundle arrives while that one is asked for and held back.
        WaitUntil([&] { return arrived() + 1 == std::ssize(names) && WasAskedFor(heldOne); }, "download", game);
        EXPECT_EQ(game.End(SIGKILL), -SIGKILL);
    }
    LetGo();
    EXPECT_THAT(TakeBundleRequests(), testing::Contains(heldOne));

    EXPECT_EQ(StartAndLogIn()->End(SIGKILL), -SIGKILL);
    EXPECT_THAT(TakeBundleRequests(), testing::ElementsAre(heldOne));
    for (const std::string& name : names) EXPECT_EQ(Files::Read(bundles / name), Files::Read(packed / name)) << name;

    StartAndLogIn();
    EXPECT_THAT(TakeBundleRequests(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vorlen::Testing
