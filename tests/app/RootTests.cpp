/*
 * Runs the client inside the test process and checks what its root does with it: restarts, the
 * services of each game mode, scene changes, the wiping of the device and battles set up in a
 * scene. Callbacks add short notes to the same list in which the screens are collected, and the
 * tests compare that list as one string, so the order of events is checked too. The promise in
 * loaded lets a test hold up a scene change or make it fail between loading and launch.
 */
#include <gmock/gmock.h>

#include "app/Root/DeviceWipe.h"
#include "app/support/ClientTest.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/ITutorialController.h"
#include "data/SharedData/DeviceState.h"
#include "data/SharedData/QualityOptions.h"
#include "engine/base/Files.h"
#include "engine/base/support/FileSizeLimit.h"
#include "engine/render/Screen.h"

namespace Vorlen::Testing {
namespace {

using App::Root;
using BuiltInScene = App::SceneLoader::BuiltInScene;

// Components are written as the members of a JSON object, without the outer braces.
constexpr std::string_view Idle = R"("ScenarioDiscreteBattleTest": {})";

struct RootTest : ClientTest {
    // The text is copied now, but the scene's name is read when the callback runs. A note made for
    // "empty" becomes "empty:Loading" if the scene Loading is open at that moment.
    auto Note(std::string text) {
        return [this, text] { screens.push_back(text + ":" + world.SceneName()); };
    }

    /// With every callback noting the scene that is open.
    App::SceneLoader::Directive Directive(const char* scene) {
        // The callback for the loaded scene first notes it and then returns the promise that
        // loaded holds at that time, so a test may still replace it after making the directive.
        // The launch waits for that promise.
        return {.scene = LinkToScene(scene),
                .onEmptySceneLoaded = Note("empty"),
                .onSceneLoaded = [this] { return Note("loaded")(), loaded; },
                .onSceneLaunched = Note("launched"),
                .onFailed = [note = Note("failed")](const Failure&) { note(); }};
    }

    void LaunchWithContent(std::string_view components = Idle) {
        // Launch comes first, as the bundles manager is a service of the running application.
        Launch(components);
        Services::BundlesManager().DownloadBundles();
    }

    /// A battle scene that fights its own set battle, against the fort of that name.
    void LaunchTestBattle(std::string_view enemyFort) {
        // Doubled braces stand for single ones in the result of Format, and {0} takes the name of
        // the fort. The seed 5 is what a test later looks for in the battle's data.
        Launch(Format(
            R"("TestBattleLoader": {{"testRandomSeed": 5, "battleDecisionMaker": "autoplay", "battleStartData": {{
                   "battlefieldLink": "meadow", "cardGeneratorLink": "standard", "enemyFortSaveName": "{0}",
                   "playerGorlass": {{"level": 1, "linkToUnit": "Humanity/warden"}}, "playerWinReasons": ["destroy_enemy_hq"]}}}},
              "SceneController": {{"sceneRoot": "Templates", "unitsParent": ".", "cameraStartPoint": "."}},
              "SceneControllerWrapper": {{}})",
            enemyFort));
        log.Allow("environmentHitHandler is null");
    }

    // Already resolved, so that a scene change goes straight on to its launch unless a test puts
    // another promise here.
    IPromise<> loaded = Deferred<>::Resolved();
};

TEST_F(RootTest, ANewDeviceGetsTheDefaultQualityAndAChoiceOutlastsARestart) {
    Launch(Idle);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(Services::LocalCacheManager().Load<QualityOptions>().qualitylevel, 2);

    // Both values differ from the defaults, 30 frames instead of 60 and quality 1 instead of 2, so
    // a restart that fell back to the defaults would be noticed.
    Services::SetQualityOptions({.FPSlevel = 0, .qualitylevel = 1});
    Services::RestartApplication();
    RunFrames(3);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(Screen::QualityLevel(), 1);
}

TEST_F(RootTest, AFullDiskCostsTheSavesAndNotTheSession) {
    log.Allow("Can't save");
    log.Allow("The device id is not kept");
    // With a limit of 0 bytes no file can grow. The limit is set before Launch, so the first save
    // already meets it, and it lasts until the test ends.
    const FileSizeLimit full(0);
    Launch(Idle);
    Services::SetQualityOptions({.FPSlevel = 0, .qualitylevel = 1});
    RunFrames(3);
    // The choice must take effect in the running session although it could not be saved.
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_GE(log.Take("Can't save Vorlen.SharedData.QualityOptions.json: Cannot write"), 1);
    EXPECT_FALSE(Services::LocalCacheManager().FileExists<QualityOptions>());
}

TEST_F(RootTest, AModesServicesGoWithItAndTheOthersStay) {
    Launch(Idle);
    // A Handle turns false once its object is destroyed, so it can be asked after a mode has
    // ended, when a plain pointer would dangle.
    const Handle common = &Services::CommonUI();
    Root::Instance().NotifyAboutNewGameMode(GameMode::Battle);
    EXPECT_EQ(&Services::CommonUI(), &Services::BattleUI());
    const Handle tracker = &Services::BattleTracker();
    const Handle navigation = &Services::BattleNavigation();
    const Handle extra = SceneObject::Create("Extra");
    Services::AddBattleObject(*extra);

    // A service of another mode is still handed out, but with an entry in the log. It belongs to
    // Meta mode, so it lives through the next change and goes when Meta ends.
    const Handle fort = &Services::FortManager();
    EXPECT_EQ(log.Take("Module from Meta mode can't be used in Battle mode!"), 1);

    Root::Instance().NotifyAboutNewGameMode(GameMode::Meta);
    // The frame lets the destruction of the old mode's objects take place before the handles are
    // checked.
    RunFrame();
    EXPECT_EQ(&Services::CommonUI(), &Services::MetaUI());
    EXPECT_FALSE(tracker || extra);
    EXPECT_TRUE(navigation && fort);

    Root::Instance().NotifyAboutNewGameMode(GameMode::Common);
    RunFrame();
    EXPECT_FALSE(fort);
    EXPECT_EQ(common, &Services::CommonUI());
}

TEST_F(RootTest, ACompletedTutorialsControllerIsReplaced) {
    chain.emplace();
    Launch(Idle);
    EXPECT_FALSE(Services::TutorialController().IsTutorialCompleted());
    // The controller is fetched again after the frame and no reference to it is kept, since the
    // service then answers with another object.
    Services::TutorialController().ModuleReplacementReady().Set(true);
    RunFrame();
    EXPECT_TRUE(Services::TutorialController().IsTutorialCompleted());
}

TEST_F(RootTest, FiftyRestartsFromTheFortLeaveNothingBehind) {
    int raised = 0;
    // When the restart is announced, the mode must already be back to Common and the scene must
    // hold no objects.
    Services::OnRestartApplication().Add(this, [&] {
        EXPECT_EQ(Services::CurrentGameMode(), GameMode::Common);
        EXPECT_TRUE(world.TopObjects().empty());
        ++raised;
    });
    // Counts the components, inactive ones included, and the promises created beyond the capacity
    // of the pool. With 12 created and a capacity of 10, the second number is 2, so promises that
    // the pool has room for do not pass for a leak.
    const auto census = [&] {
        return std::pair(world.FindComponents<Component>(Inactive::Include).size(),
                         Deferred<>::CreatedCount() - Deferred<>::PoolCapacity());
    };
    OpenFort();
    // Empties the list of screens, so that the comparison in the loop sees just those of its own
    // round.
    TakeScreens();
    const auto first = census();

    for (int restart = 0; restart < 50; ++restart) {
        // The pause is set to show that a restart lifts it. The two requests in a row must lead to
        // one restart, which is why raised ends at 50 and not at 100.
        TimeManager::SetPause(true);
        Services::RestartApplication();
        Services::RestartApplication();
        RunFrames(2);
        ASSERT_FALSE(TimeManager::IsPaused());
        LogIn();
        ASSERT_EQ(NextScreens(), "Fort MainMenu");
    }
    EXPECT_EQ(raised, 50);
    EXPECT_EQ(census(), first);
}

TEST_F(RootTest, TheWipeKeepsOnlyWhatIsNamedAfterTheBundles) {
    const TemporaryFolder home;
    // The folder above the data folder has "Bundles" in its name as well. A wipe that looked at
    // whole paths would keep everything, so this shows that names inside the data folder decide.
    setenv("XDG_DATA_HOME", (home / "MyBundles").c_str(), 1);
    const auto folder = Device::DataFolder();
    for (const char* file : {"Bundles/a", "Bundles.txt", "OldBundles/a", "Record.json"})
        Files::Replace(folder / file, "");

    App::ClearPlayerPreferencesAndCache();
    // The set holds bare names in sorted order. The two files named "a" would merge into one
    // entry, but a surviving "OldBundles" folder would still show up by its own name.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        left.insert(entry.path().filename());
    EXPECT_THAT(left, testing::ElementsAre("Bundles", "Bundles.txt", "a"));
}

TEST_F(RootTest, AnotherPlayersLoginWipesTheDevice) {
    OpenFort();
    // Logs in as another player than the one OpenFort used, after which the first player's saved
    // consent must be gone.
    LogIn(2);
    EXPECT_FALSE(Services::LocalCacheManager().FileExists<TermsOfServiceState>());
}

TEST_F(RootTest, ASceneChangePassesThroughTheEmptySceneAndAcceptsNoOther) {
    LaunchWithContent();
    // The unresolved promise keeps the first change waiting after its scene has loaded, so the
    // second request meets a busy loader. It is refused with a log entry, and none of its
    // callbacks leaves a note.
    const auto held = Deferred<>::GetFromPool();
    loaded = held;
    Root::Instance().LoadScene(Directive("BattleMeadow"));
    RunFrames(20);
    Root::Instance().LoadScene(Directive("BattleCanyon"));
    EXPECT_EQ(log.Take("already loading"), 1);
    EXPECT_EQ(TakeScreens(), "empty:Loading loaded:BattleMeadow");
    EXPECT_NE(Services::FindSceneController(), nullptr);

    held.Resolve();
    EXPECT_EQ(NextScreens(), "launched:BattleMeadow");
}

TEST_F(RootTest, TheNextSceneChangeMayStartFromTheLastOnesLaunch) {
    LaunchWithContent();
    // This works only if the loader counts itself as free before it calls onSceneLaunched.
    // Otherwise the inner request would be refused as the second one is in the test above.
    Root::Instance().LoadScene({.scene = LinkToScene("BattleMeadow"), .onSceneLaunched = [this] {
                                    Root::Instance().LoadScene(
                                        {.scene = BuiltInScene::Loading, .onSceneLaunched = Note("back")});
                                }});
    EXPECT_EQ(NextScreens(), "back:Loading");
    EXPECT_EQ(Services::FindSceneController(), nullptr);
}

TEST_F(RootTest, AFailedSceneChangeIsACriticalErrorAndFreesTheLoader) {
    LaunchWithContent();
    // Runs one change to its failure and returns the notes it left. The three calls share a
    // session, so each also shows that the failure before it has freed the loader.
    const auto change = [&](App::SceneLoader::Directive directive, std::string_view cause) {
        Root::Instance().LoadScene(std::move(directive));
        RunFrames(20);
        EXPECT_EQ(log.Lines().back().level, LogLevel::Exception);
        EXPECT_EQ(log.Take(Format("scene loader failed: {0}", cause)), 1);
        return TakeScreens();
    };

    log.Allow("nowhere");
    EXPECT_EQ(change(Directive("nowhere"), "the content has no scene"), "empty:Loading failed:Loading");

    auto throwing = Directive("BattleMeadow");
    // Replaces the callback that notes "empty", which is why that note is missing from the
    // expected list.
    throwing.onEmptySceneLoaded = [] { throw std::runtime_error("thrown"); };
    EXPECT_EQ(change(throwing, "thrown"), "failed:Loading");

    // The rejection comes after the scene has loaded, so the failure is noted in BattleMeadow and
    // not in Loading.
    loaded = Deferred<>::Rejected("rejected");
    EXPECT_EQ(change(Directive("BattleMeadow"), "rejected"), "empty:Loading loaded:BattleMeadow failed:BattleMeadow");
}

TEST_F(RootTest, ATestBattleRunsInTheOpenSceneAndLeavesTheProfileAlone) {
    LaunchTestBattle("outpost");
    EXPECT_EQ(NextScreens(), "Hud");
    Services::BattleTracker().BreakOutOfBattle();
    EXPECT_EQ(NextScreens(), "Results");

    // This is a copy, taken before the results are closed. Buildings in it show that the fort was
    // read from the content, as the components give just its name.
    const BattleStartData played = Services::BattleTracker().GetBattleTotalData().startData;
    EXPECT_EQ(played.randomSeed, 5);
    EXPECT_FALSE(played.enemyData.buildings.empty());
    closed.Resolve();
    EXPECT_EQ(NextScreens(), "");
    EXPECT_EQ(world.SceneName(), "Main");
    // No request is waiting at the server, so the battle was not reported.
    EXPECT_TRUE(Server().Pending().empty());
}

TEST_F(RootTest, ATestBattleAgainstAFortThatTheContentLacksIsFoughtWithoutIt) {
    // Both messages follow from the missing fort: its save can't be found, and without buildings
    // there is no headquarters.
    log.Allow("FortSaves/gone");
    log.Allow("HQ not found");
    LaunchTestBattle("gone");
    EXPECT_EQ(NextScreens(), "Hud");
    EXPECT_EQ(log.Take("there is no fort 'gone'"), 1);
    EXPECT_TRUE(Services::BattleTracker().GetBattleTotalData().startData.enemyData.buildings.empty());
}

}  // namespace
}  // namespace Vorlen::Testing
