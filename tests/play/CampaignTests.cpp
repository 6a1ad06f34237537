/*
 * Takes the campaign from its map through battles, rewards and the passage to the next campaign,
 * against a server whose profile the tests can edit. The campaign's state lives on that server:
 * helpers change it there, wait until the client has the news, and open the map again where it has
 * to show the change. Fight leads from the map into a battle and back, and the data it returns can
 * be replayed and compared with the first result. The helpers tap their way through windows in a
 * fixed order, so each expects a certain window to be open when it is called. A second fixture
 * adds pictures at several window sizes.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IScenario.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/base/Serialisation.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "meta/CampaignMap/CampaignMap.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "play/support/SideColours.h"
#include "ui/Windows/Campaign/MapNoiseGenerator.h"
#include "ui/Windows/Campaign/ProvinceMarker.h"

namespace Vorlen::Testing {
namespace {

using Protobuf::Client::Profile;
using testing::IsSupersetOf;
using ServerCampaign = Protobuf::Client::Campaign;

/// The first campaign's provinces lie so, with the player's capital on the left and the raiders' on the right:
///       4  5
///     2      3
///       0  1
class CampaignTest : public GameTest {
protected:
    // Gives new players units of level 9. The option must be in place before StartGame creates the
    // player, and a test that sets a callback of its own has to call this one from it to keep the
    // levels.
    CampaignTest() {
        server.options.onNewPlayer = [](Profile& profile) {
            for (auto& unit : *profile.mutable_units()) unit.set_level(9);
        };
    }

    /// The content outlives the test, in a process that runs others after it, so the settings are put back at its end.
    /// Change a part of them by giving them a new part.
    GameSettings& ChangeSettings() {
        // The settings are handed out as const, so the cast is what lets a test change the live
        // ones. The copy is made on the first call only; a later one would save values that the
        // test has already changed. Parts held by pointer are shared with the copy, and editing
        // one in place would alter the saved settings too.
        auto& settings = const_cast<GameSettings&>(*Services::ConfigManager().GameSettings());
        if (!settingsBefore) settingsBefore.emplace(&settings, settings);
        return settings;
    }

    void TearDown() override {
        if (settingsBefore) *settingsBefore->first = settingsBefore->second;
    }

    /// As on a slow device, each frame of the empty scene between two others takes a quarter of a second.
    bool slowLoading = false;
    void PlayFrame() override {
        if (!slowLoading || World::Current().SceneName() != "Loading") return GameTest::PlayFrame();
        RunFrame(0.25);
    }

    static IProfileCampaign& Campaign() { return Services::ProfileManager().Campaign(); }

    void AwaitWindow(std::string_view name) {
        driver.WaitUntil([name] { return TopWindow() == name; }, name);
        Settle();
    }

    void OpenMap() {
        Services::MetaUI().ShowCampaignWindow();
        Settle();
    }

    void LeaveMap() {
        driver.Tap("CampaignWindow/Back");
        driver.WaitUntilGone("CampaignWindow");
        Settle();
    }

    /// Changes the campaign on the server, and waits for the news.
    void Edit(const std::function<void(ServerCampaign&)>& edit, const std::function<bool()>& hasArrived) {
        // The condition must be false before the edit. If it already holds, the wait ends at once
        // and the test goes on with the old campaign.
        server->EditProfile([&](Profile& profile) { edit(*profile.mutable_campaign()); });
        driver.WaitUntil(hasArrived, "the changed campaign");
    }

    void WinOnTheServer() {
        Edit([](ServerCampaign& campaign) { campaign.set_completed(true); }, [] { return Campaign().IsCompleted(); });
    }

    // Read anew for each use, since the map moves when it is dragged and when the player returns
    // from a battle.
    Vector2 PlaceOf(uint32_t province) { return Vector2(driver.Find(Format("province_id_{0}", province)).Position()); }

    void Pick(uint32_t province) {
        driver.TapAt(PlaceOf(province));
        Settle();
    }

    // Collects ids in the order of the map's sectors, so a test can tell both that the right
    // province is selected and that no other still is.
    std::vector<uint32_t> Selected() {
        std::vector<uint32_t> ids;
        for (const auto& sector : driver.Get<Meta::CampaignMap>("CampaignWindow").Sectors()) {
            if (sector->SelectedState().Value2()) ids.push_back(sector->Id());
        }
        return ids;
    }

    float PanelWidth() { return RectTransform::Of(driver.Find("ProvincePanel")).Width(); }

    /// From the map, and back to it.
    BattleTotalData Fight(uint32_t province, std::string_view button) {
        Pick(province);
        driver.Tap(Format("ProvincePanel/{0}", button));
        // A defence goes straight from the panel into battle, while the other kinds pass through
        // the window where the battle is prepared.
        if (button != "Defend") driver.Tap("BattlePrepare/Fight");
        const BattleTotalData total = BattlePlayer(driver).PlayToEnd();
        driver.Find("CampaignWindow");
        Settle();
        return total;
    }

    void ExpectEachToReplayToItsResult(const std::vector<BattleTotalData>& battles) {
        for (const BattleTotalData& battle : battles) {
            // The record goes through JSON and back before it is replayed, so anything that
            // serialisation loses would change the result.
            Services::Scenario().ReplayBattle(FromJson<BattleRecord>(ToJson(battle.battleRecord)));
            const BattleEndData replayed = BattlePlayer(driver).PlayToEnd().endData;
            EXPECT_EQ(ToJson(replayed), ToJson(battle.endData)) << EnumName(battle.startData.battleType);
            // A replay ends in the fort and not on the map, and the next one can start only from
            // there.
            driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
            Settle();
        }
    }

    void CollectLootBox() {
        driver.Tap("OpenLootBox/Collect");
        driver.WaitUntilGone("OpenLootBox");
        // A box may bring no new unit, one or several. The loop settles before each look at the
        // top window, so a presentation that is still opening is not missed.
        for (Settle(); TopWindow() == "UnitPresentation"; Settle()) driver.Tap("UnitPresentation/Continue");
    }

    /// Through the results of a campaign.
    void CollectVictory() {
        // The first tap leads to the loot box and the one after it closes the results, so the
        // button is the same but the box must be collected in between.
        driver.Tap("CampaignResults/Continue");
        CollectLootBox();
        driver.Tap("CampaignResults/Continue");
        driver.WaitUntilGone("CampaignResults");
    }

    /// From the results of a campaign to the start of the progression.
    void ClaimVictory() {
        CollectVictory();
        OpenMap();
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // next step.
        ASSERT_EQ(TopWindow(), "CampaignProgression");
    }

    /// From a campaign won on the server to the map of the next.
    void MoveOn() {
        // Expects the map to be open. Opening it again after the win shows the campaign's results
        // first, then the progression, and then the next map.
        LeaveMap();
        WinOnTheServer();
        OpenMap();
        ClaimVictory();
        AwaitWindow("CampaignWindow");
    }

    /// Sends a computer player's hero, by its place among the campaign's players, against a province.
    void Target(int player, uint32_t province) {
        LeaveMap();
        Edit(
            [&](ServerCampaign& campaign) {
                // The index counts through the campaign's list of players, the user included. The
                // wait below asks whether anyone targets the province, so it shows the arrival
                // only if nobody did before.
                campaign.mutable_players(player)->mutable_pawn()->set_target_sector(province);
            },
            [&] { return Campaign().WhoTargetsProvince(province).has_value(); });
        OpenMap();
    }

    /// The heroes on the map, and those that the campaign has.
    std::pair<size_t, size_t> Heroes() {
        size_t shown = 0;
        // Adds each child's active flag as 0 or 1, so heroes that are present but switched off do
        // not count.
        for (const SceneObject* hero : driver.Find("CampaignWindow/Heroes").Children()) shown += hero->ActiveSelf();
        const auto players = Campaign().GetPlayers();
        // Leaves out the user, and players whose hero has fallen, since they have no pawn.
        const auto hasHero = [](const CampaignPlayerState& player) {
            return player.playerType != CampaignPlayerType::User && player.pawn.has_value();
        };
        return {shown, std::ranges::count_if(players, hasHero)};
    }

    /// The colours that the models wear, by side.
    struct Looks {
        std::set<std::string_view> player, enemy, enemyHero;
    };
    /// Once both sides have squads on the field.
    Looks LooksOnTheField() {
        BattlePlayer(driver).AwaitHud();
        // Autoplay is switched on only where its button exists and is idle. A defence has no such
        // button, and a tap while autoplay runs would switch it off.
        if (Driver::TryFind("BattleHudBattle/Autoplay/Idle")) driver.Tap("BattleHudBattle/Autoplay");
        Play(30);
        const IBattleTracker& battle = Services::BattleTracker();
        Looks looks;
        for (const Factions side : {Factions::Left, Factions::Right}) {
            // Sides are told apart by who is watching, so the result does not depend on which half
            // of the field the player has.
            const bool players = side == battle.ViewerSide();
            std::vector<IBattleUnit*> units;
            battle.GetUnits(units, side);
            for (IBattleUnit* unit : units) {
                const std::string_view look = SideOfModel(unit->GetRoot());
                (players ? looks.player : looks.enemy).insert(look);
                // The hero goes into the enemy's set as well as its own. The value "neither" is
                // removed from the two armies only, so a hero without a side's colour still shows
                // up.
                if (!players && unit->Config().unit.isGorlass) looks.enemyHero.insert(look);
            }
        }
        looks.player.erase("neither");  // Mines and traps wear no side's colour.
        looks.enemy.erase("neither");
        return looks;
    }

    /// A letter for each stop of the series bar: completed, active or future.
    std::string Series() {
        std::string letters;
        for (const SceneObject* stop : driver.Find("CampaignProgression/Stops").Children()) {
            for (const CanvasGroup* look : stop->GetComponentsInChildren<CanvasGroup>()) {
                // The look that is more than half opaque gives its first letter. In the middle of
                // a fade a stop may give no letter, so tests wait for the whole word instead of
                // reading it once.
                if (look->Alpha() > 0.5f) letters += look->GetObject().Name().front();
            }
        }
        return letters;
    }

private:
    std::optional<std::pair<GameSettings*, GameSettings>> settingsBefore;
};

TEST_F(CampaignTest, IsWonThroughEveryKindOfBattleAndEachReplaysToItsResult) {
    StartGame();
    OpenMap();
    const Vector2 middle = RectTransform::Of(driver.Find("CampaignWindow")).ScreenRect().Center();
    // Measured before the battle, as the yardstick for the map's return: if province 4 was 400
    // pixels from the middle, it must be less than 100 away afterwards.
    const float offMiddle = glm::distance(PlaceOf(4), middle);
    std::vector<BattleTotalData> battles;
    battles.push_back(Fight(4, "Conquer"));
    // The counter still has its old value on return and must rise to 1 a little later, when the
    // victory reaches it.
    EXPECT_THAT(driver.TextsOf("VictoryLootbox"), IsSupersetOf({"0", "/2"})) << "the victory is still in flight";
    driver.WaitUntil([this] { return driver.TextOf("VictoryLootbox/Current") == "1"; }, "the victory to land");
    EXPECT_LT(glm::distance(PlaceOf(4), middle), offMiddle / 4) << "the map returns to the battle";

    Pick(5);
    // The children include the template that entries are made from, hence one less. The number is
    // taken before the fight because the panel is gone afterwards.
    const size_t unitsShown = driver.Find("ProvincePanel/Units").Children().size() - 1;
    battles.push_back(Fight(5, "CounterAttack"));
    EXPECT_EQ(unitsShown, battles.back().startData.enemyData.battleDeck.units.size());
    // Two victories out of two make the box ready. Collecting it starts the count again at 0, now
    // out of 3.
    driver.Find("VictoryLootbox/Ready");
    driver.Tap("VictoryLootbox");
    CollectLootBox();
    EXPECT_THAT(driver.TextsOf("VictoryLootbox"), IsSupersetOf({"0", "/3"}));

    // This battle and the one for province 3 repeat a kind that is already kept, so they are
    // fought for the campaign's sake and not replayed.
    Fight(5, "Conquer");
    battles.push_back(Fight(0, "Raid"));
    // After the raid, province 5 has to be under attack, which is what offers Defend in the next
    // step.
    EXPECT_TRUE(Driver::TryFind("province_id_5/UnderAttack"));
    battles.push_back(Fight(5, "Defend"));
    Fight(3, "Conquer");
    AwaitWindow("CampaignResults");
    ClaimVictory();
    AwaitWindow("CampaignWindow");
    EXPECT_EQ(driver.TextOf("CampaignWindow/Header/Title"), "The Red Canyons");

    std::set<BattleType> kinds;
    for (const BattleTotalData& battle : battles) kinds.insert(battle.startData.battleType);
    // Conquest, counterattack, raid and defence must each have a type of their own; otherwise the
    // replays below would cover fewer kinds than they seem to.
    EXPECT_EQ(kinds.size(), 4u);
    ExpectEachToReplayToItsResult(battles);
}

/// How much of the screen is of a colour.
float ShareOf(const Texture& shot, const std::function<bool(Color)>& isOfIt) {
    int counted = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) counted += isOfIt(shot.GetPixel(x, y));
    }
    // Gives a share between 0 and 1, so one limit fits every window size: at 1280x720, 0.05 is
    // 46,080 pixels. The picture must have at least one pixel.
    return static_cast<float>(counted) / static_cast<float>(shot.Width() * shot.Height());
}

/// A backdrop that shows nothing.
bool IsBlack(Color color) {
    // The brightest channel decides, so a dark but saturated colour does not pass as black.
    return std::max({color.r, color.g, color.b}) < 0.03f;
}

/// Magenta, however dark the backdrop's blur makes it.
bool IsMagenta(Color color) {
    // Magenta dimmed to 40 percent, (0.4, 0, 0.4), still counts. White does not, because its green
    // is too high.
    return std::min(color.r, color.b) > 0.3f && color.g < 0.1f;
}

TEST_F(CampaignTest, AfterAWinAndANewLevelTheMenusStandBeforeTheFort) {
    // The backdrop that the loading screen fades in must not catch the empty scene between the battle and the fort.
    slowLoading = true;
    // The capture copies the fixture's callback before the assignment replaces it, so the new one
    // can call it and the units keep their level.
    server.options.onNewPlayer = [levels = server.options.onNewPlayer](Profile& profile) {
        levels(profile);
        // Leaves the player so little short of the next level that the single victory below is
        // enough to reach it.
        profile.mutable_level_info()->set_exp(59);
    };
    StartGame();
    OpenMap();
    Fight(4, "Conquer");
    // The new level waits for the main menu.
    LeaveMap();
    // The new level comes in three steps: its window, a loot box, and the window again. Only then
    // is the main menu on top.
    driver.Find("NewLevelWindow");
    driver.Tap("NewLevelWindow/Continue");
    CollectLootBox();
    driver.Tap("NewLevelWindow/Continue");
    driver.WaitUntilGone("NewLevelWindow");
    Settle();
    ASSERT_EQ(TopWindow(), "MainMenu");
    EXPECT_LT(ShareOf(Shoot("MainMenuAfterANewLevel"), IsBlack), 0.05f) << "the main menu";
    // The type is written out because each lambda has a type of its own, and the list needs them
    // all as std::function.
    for (const auto& [window, open] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"SelectDailyBattle", [] { Services::MetaUI().ShowSelectDailyBattle(); }},
             {"ShopWindow", [] { Services::MetaUI().ShowShopWindow(); }}}) {
        open();
        Settle();
        ASSERT_EQ(TopWindow(), window);
        EXPECT_LT(ShareOf(Shoot(window), IsBlack), 0.05f) << window;
        // Closes the window, so that the next one opens over the main menu too and has the same
        // backdrop.
        driver.Press(Key::Back);
        Settle();
    }
}

TEST_F(CampaignTest, AfterTheLoadingScreenTheMapStandsBeforeTheFortAndNotBeforeTheBattle) {
    StartGame();
    OpenMap();
    Pick(4);
    driver.Tap("ProvincePanel/Conquer");
    driver.Tap("BattlePrepare/Fight");
    BattlePlayer player(driver);
    player.Fight();
    // From here on the battle's camera sees magenta, and so does any picture caught of it. The mark leaves with the
    // battle's scene.
    const std::string battle = World::Current().SceneName();
    SceneObject& mark = *ReadTemplate(R"({"name": "BattleMark", "components": {"Canvas": {"sortingOrder": -10}},
        "children": [{"name": "Magenta", "components": {"Panel": {"color": "#ff00ff", "raycastTarget": false}}}]})")
                             .Clone();
    mark.GetComponent<Canvas>()->SetCamera(Camera::Main());
    player.AwaitResults();
    driver.Tap("BattleResults/Continue");

    int frame = 0;
    // Runs as the condition of the wait, and so checks a picture at each look, not just at the
    // end. While the battle's scene is still there it returns early, since magenta is expected
    // then. The map counts as reached once it is on top and accepts input.
    const auto showsTheMap = [&] {
        if (World::Current().SceneName() == battle) return false;
        EXPECT_LT(ShareOf(window.Capture(), IsMagenta), 0.01f) << "frame " << frame << " after the battle";
        ++frame;
        return TopWindow() == "CampaignWindow" && !Services::EventSystemControl().IsBlocked();
    };
    driver.WaitUntil(showsTheMap, "the map");
}

TEST_F(CampaignTest, EveryMapAgreesWithItsRecordAndTheSeriesBarStartsOver) {
    StartGame();
    OpenMap();
    // Each round wins one campaign. The bar goes from one stop completed to two and then to all
    // three, and the fourth victory begins a new series with the same word as the first.
    for (const char* series : {"CAF", "CCA", "CCC", "CAF"}) {
        const auto config = Campaign().CurrentCampaignConfig();
        const auto sectors = driver.Get<Meta::CampaignMap>("CampaignWindow").Sectors();
        ASSERT_EQ(sectors.size(), config->sectors.size());
        for (const MapSector& province : config->sectors) {
            SCOPED_TRACE(Format("{0}, province {1}", Campaign().LinkToCurrentCampaign().LinkedObjectId(), province.id));
            // Provinces are looked up by id as an index, so ids have to run from 0 without gaps,
            // in the order of the map's sectors.
            EXPECT_THAT(sectors[province.id]->neighbours, testing::UnorderedElementsAreArray(province.neighbours));
            // The colour found in the map's texture must lead back to the owner that the config
            // names for the province.
            EXPECT_EQ(config->GetOwnerOfTextureColor(sectors[province.id]->GetColor()), province.defaultOwner);
            Pick(province.id);
            EXPECT_EQ(Selected(), std::vector{province.id});
            EXPECT_FALSE(Driver::TryFind("ProvincePanel/Upgrade")) << "provinces are not upgraded from the map";
            driver.Tap("ProvincePanel/Close");
            Settle();
        }

        const auto [shown, heroes] = Heroes();
        EXPECT_EQ(shown, heroes) << "no hero of an earlier campaign stays";

        LeaveMap();
        WinOnTheServer();
        OpenMap();
        ClaimVictory();
        // The bar fades from one state to the next, so the test waits for the word instead of
        // comparing it once.
        driver.WaitUntil([&] { return Series() == series; }, series);
        AwaitWindow("CampaignWindow");
    }
}

TEST_F(CampaignTest, TheProgressionCopesWithoutASeriesOrACycle) {
    StartGame();
    OpenMap();
    LeaveMap();
    WinOnTheServer();
    OpenMap();
    // Collecting the results without opening the map leaves the progression still to come, so it
    // meets the settings changed below.
    CollectVictory();

    GameSettings& settings = ChangeSettings();
    // The part is copied, changed and put in as a new object, because the saved settings still
    // point to the old one.
    GameSettingsCampaign campaign = *settings.campaign;
    campaign.campaignsSerieLength = 0;
    settings.campaign = std::make_shared<GameSettingsCampaign>(campaign);
    GameSettingsPlayer player = *settings.player;
    player.firstStartCampaigns.clear();
    player.cycledCampaigns.clear();
    settings.player = std::make_shared<GameSettingsPlayer>(player);
    OpenMap();
    EXPECT_EQ(TopWindow(), "CampaignProgression");
    // With both lists empty the current campaign has no place in them. That must be logged once
    // and must not keep the window from opening.
    EXPECT_EQ(log.Take("current campaign red_canyons not found in campaigns list"), 1);
    // A series of length 0 is still drawn with one stop, the campaign just completed.
    driver.WaitUntil([this] { return Series() == "C"; }, "a series of one stop");
    AwaitWindow("CampaignWindow");
}

/// The second campaign's capital lies at 2, beside 0 and 6; the third's at 3.
TEST_F(CampaignTest, LaterCampaignsFightOnTheirOwnGroundAndReplay) {
    StartGame();
    OpenMap();
    MoveOn();
    ASSERT_EQ(Campaign().LinkToCurrentCampaign().LinkedObjectId(), "red_canyons");
    std::vector<BattleTotalData> battles;
    battles.push_back(Fight(0, "Conquer"));
    // Sending a hero against province 6 is what offers the counterattack there. In the next
    // campaign, a hero sent to the capital at 3 offers the defence in the same way.
    Target(2, 6);
    battles.push_back(Fight(6, "CounterAttack"));

    MoveOn();
    ASSERT_EQ(Campaign().LinkToCurrentCampaign().LinkedObjectId(), "white_wastes");
    Target(3, 3);
    battles.push_back(Fight(3, "Defend"));
    battles.push_back(Fight(0, "Raid"));

    // The first campaign has index 0, so none of these battles comes from it. The replays run
    // while the third campaign is current, so those of the second must take their ground from the
    // record.
    for (const BattleTotalData& battle : battles) EXPECT_GE(battle.startData.campaignIndex, 1);
    ExpectEachToReplayToItsResult(battles);
}

TEST_F(CampaignTest, TheDeveloperOverlayLoadsAProvincesFortIntoTheEditor) {
    StartGame();
    OpenMap();
    // The overlay is switched on and the map then left and opened again, so that the opening finds
    // it active and fills it.
    driver.Find("province_id_0").Find("Debug")->SetActive(true);
    LeaveMap();
    OpenMap();
    EXPECT_EQ(driver.TextOf("province_id_0/Debug/Toggle"), "0");
    EXPECT_FALSE(Driver::TryFind("province_id_0/Debug/Forts"));
    driver.Tap("province_id_0/Debug/Toggle");
    EXPECT_THAT(driver.TextsOf("province_id_0/Debug/Forts"),
                testing::ElementsAre("0: outpost", "0: outpost", "1: bastion"));

    driver.Tap("province_id_0/Debug/Forts/Fort");
    AwaitWindow("FortHud");
    EXPECT_EQ(Clipboard::TakeCopied(), "outpost");
    const auto outpost = Services::BundlesManager().GetByLink<PlayerFortData>(LinkToPlayerFortData("outpost"));
    // A multiset ignores the order of the buildings but not their number, so two forts match only
    // if they have the same buildings equally often.
    const auto kinds = [](const PlayerFortData& fort) {
        std::multiset<std::string> links;
        for (const FortBuildingData& building : fort.buildings) links.insert(building.linkToUnit.LinkedObjectId());
        return links;
    };
    EXPECT_EQ(kinds(Services::FortManager().GetCurrentFortData()), kinds(*outpost));
}

TEST_F(CampaignTest, ThePanelFollowsTapsAndTheTutorialButNotDrags) {
    StartGame();
    OpenMap();
    const Vector2 before = PlaceOf(4);
    // The drag begins right on a province. The map must move with the finger, and letting go must
    // not count as a tap on the province.
    driver.Drag(before, before + Vector2(80, 0));
    Settle();
    EXPECT_GT(PlaceOf(4).x, before.x);
    EXPECT_EQ(PanelWidth(), 0);

    Pick(3);
    EXPECT_THAT(driver.TextsOf("ProvincePanel"), IsSupersetOf({"The Raiders", "6,000", "OK"}));
    // The marker's handler is called directly, without a tap. It must move the selection from 3 to
    // 0 and fill the panel just as a tap does.
    driver.Get<UI::ProvinceMarker>("province_id_0").TutorialButtonPressed();
    EXPECT_EQ(Selected(), std::vector{0u});
    EXPECT_THAT(driver.TextsOf("ProvincePanel"), IsSupersetOf({"Free Holds", "4,000", "Raid", "Conquer"}));
    EXPECT_THAT(driver.TextsOf("ProvincePanel/Buildings"), testing::ElementsAre("2", "1")) << "towers and a barrack";
    EXPECT_EQ(driver.Find("ProvincePanel/Units").Children().size() - 1, 1u) << "the riflemen, beside the template";
    EXPECT_GT(PanelWidth(), 0);

    // This spot belongs to no province, so the tap must clear the selection and close the panel.
    driver.TapAt({16, 600});
    Settle();
    EXPECT_THAT(Selected(), testing::IsEmpty());
    EXPECT_EQ(PanelWidth(), 0);

    Pick(0);
    driver.Press(Key::Back);
    Settle();
    EXPECT_EQ(TopWindow(), "CampaignWindow") << "the back key closes the panel in front first";
    EXPECT_THAT(Selected(), testing::IsEmpty());
    EXPECT_EQ(PanelWidth(), 0);
    driver.Press(Key::Back);
    Settle();
    EXPECT_NE(TopWindow(), "CampaignWindow");
}

TEST_F(CampaignTest, TheForcesThatAProvinceHoldsWearTheColourOfItsSide) {
    StartGame();
    Edit([](ServerCampaign& campaign) { campaign.mutable_players(2)->mutable_pawn()->set_target_sector(5); },
         [] { return Campaign().WhoTargetsProvince(5).has_value(); });
    OpenMap();
    // A free province, the hero that bars the way at 5, and the player's own capital.
    for (const auto& [province, side] : {std::pair(0u, "red"), {5u, "red"}, {2u, "blue"}}) {
        Pick(province);
        std::vector<std::string_view> sides;
        for (const auto& [forces, picture] :
             {std::pair("ProvincePanel/Units", "Picture"), {"ProvincePanel/Buildings", "Icon"}}) {
            for (const SceneObject* force : driver.Find(forces).Children()) {
                // Entries that are switched off, such as the template, are not part of the forces,
                // and their pictures say nothing about the side.
                if (force->ActiveSelf())
                    sides.push_back(SideOf(*force->Find(picture)->GetComponent<Image>()->GetSprite()));
            }
        }
        // Each would also hold for an empty list, so the list must first be shown to contain
        // something.
        EXPECT_THAT(sides, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(side))) << province;
    }
}

TEST_F(CampaignTest, AFallenHeroLeavesTheMapAndAProvinceWithoutASectorIsSkipped) {
    StartGame();
    Edit([](ServerCampaign& campaign) { campaign.mutable_players(2)->mutable_pawn()->set_target_sector(5); },
         [] { return Campaign().WhoTargetsProvince(5).has_value(); });
    OpenMap();
    EXPECT_TRUE(Driver::TryFind("gorlass_AIPlayer1/Attacking"));
    EXPECT_TRUE(Driver::TryFind("arrow_AIPlayer1"));
    LeaveMap();

    Edit(
        [](ServerCampaign& campaign) {
            // The hero falls and a copy of province 0 is added with the id 40, which no sector of
            // the map has. Both go into one edit, so waiting for the hero to disappear covers the
            // province as well.
            campaign.mutable_players(2)->clear_pawn();
            *campaign.add_provinces() = campaign.provinces(0);
            campaign.mutable_provinces()->rbegin()->set_id(40);
        },
        [] { return !Campaign().WhoTargetsProvince(5); });
    OpenMap();
    EXPECT_EQ(log.Take("The map has no sector for province 40"), 1);
    EXPECT_FALSE(Driver::TryFind("gorlass_AIPlayer1"));
    EXPECT_FALSE(Driver::TryFind("arrow_AIPlayer1"));
    // The sectors that do exist must still be set up, although one province had to be passed over.
    EXPECT_TRUE(Driver::TryFind("province_id_5"));
}

TEST_F(CampaignTest, OnlyColouredPixelsMakeProvincesAndEachColourIsOne) {
    StartGame();
    OpenMap();
    // Row 0, the bottom row, comes first. A and B touch; the second A lies apart, beyond a grey pixel; the last is a
    // grey with a tint.
    const Pixel a{200, 50, 50, 255}, b{50, 50, 200, 255}, grey{128, 128, 128, 255}, white{255, 255, 255, 255},
        black{0, 0, 0, 255}, tinted{128, 128, 133, 255}, clear{};
    // Eight pixels make a row, so the pixel at column 3 of row 1 is entry 1 * 8 + 3 = 11, the
    // second A.
    const std::vector<Pixel> pixels{clear, clear, clear, clear, clear, clear, clear,  clear,  //
                                    clear, a,     grey,  a,     b,     white, tinted, clear,  //
                                    clear, black, clear, clear, b,     clear, clear,  clear,  //
                                    clear, clear, clear, clear, clear, clear, clear,  clear};
    auto texture = std::make_shared<Texture>("Tiny", 8, 4);
    std::ranges::copy(pixels, texture->EditPixels().begin());
    auto config = std::make_shared<CampaignConfig>(*Campaign().CurrentCampaignConfig());
    config->sectorsTexture = texture;

    auto& map = driver.Get<Meta::CampaignMap>("CampaignWindow");
    map.Init(config, Campaign());
    // The copied config still lists provinces 0 to 5, but the small picture yields three sectors,
    // so the last three are reported as missing.
    for (const int province : {3, 4, 5})
        EXPECT_EQ(log.Take(Format("The map has no sector for province {0}", province)), 1);
    const auto& sectors = map.Sectors();
    ASSERT_EQ(sectors.size(), 3u);
    // Sectors are numbered as their colours are met, row by row from the bottom: A, then B, then
    // the tinted grey, where a difference of 5 in blue is enough to count as a colour.
    EXPECT_EQ(Pixel::From(sectors[0]->GetColor()), a);
    EXPECT_EQ(Pixel::From(sectors[1]->GetColor()), b);
    EXPECT_EQ(Pixel::From(sectors[2]->GetColor()), tinted);
    EXPECT_EQ(sectors[0]->neighbours, std::set{1u});
    EXPECT_EQ(sectors[1]->neighbours, std::set{0u});
    // The white pixel between B and the tinted one makes no sector, and so it keeps the two from
    // being neighbours.
    EXPECT_THAT(sectors[2]->neighbours, testing::IsEmpty());
    EXPECT_TRUE(sectors[0]->Contains(Meta::HexCoord::FromOffset(1, 1)));
    EXPECT_TRUE(sectors[0]->Contains(Meta::HexCoord::FromOffset(3, 1)));
    EXPECT_TRUE(sectors[1]->Contains(Meta::HexCoord::FromOffset(4, 2)));
    EXPECT_FALSE(sectors[0]->Contains(Meta::HexCoord::FromOffset(2, 1)));
}

TEST_F(CampaignTest, DecorationsKeepTheirPlacesAndTheirDistanceAndNeedNoBanks) {
    StartGame();
    OpenMap();
    auto& generator = driver.Get<UI::MapNoiseGenerator>("CampaignWindow");
    // Builds the decorations from nothing, with one marker at {100, 50}, and returns their places
    // in order of creation. Clearing first keeps places from an earlier config out of the result.
    const auto placesFor = [&generator](const CampaignConfig& config) {
        generator.Clear();
        generator.Init(std::make_shared<CampaignConfig>(config));
        generator.RegisterMarker({100, 50});
        generator.MakeNoise();
        std::vector<Vector2> places;
        for (const SceneObject* detail : generator.GetObject().Children()) places.emplace_back(detail->LocalPosition());
        return places;
    };

    CampaignConfig config = *Campaign().CurrentCampaignConfig();
    config.noiseDetailsBank = {{.drawingDiameter = 200}};
    config.mapNoiseOverlapCheckStrength = 1;
    const std::vector<Vector2> places = placesFor(config);
    ASSERT_GT(places.size(), 2u);
    // The same config must give the same places again, so a player finds the map unchanged on each
    // visit.
    EXPECT_EQ(places, placesFor(config));
    // The decoration that belongs to the marker comes last, at the marker's place plus the
    // configured offset.
    EXPECT_EQ(places.back(), Vector2(100, 50) + config.mapPoiFromMarkerOffset);
    // Measures from the first decoration to the others and stops before the last, whose place is
    // given by the marker and not by the search for free ground. With a diameter of 200, the
    // centres must be at least 200 apart.
    for (size_t index = 1; index + 1 < places.size(); ++index) EXPECT_GE(glm::distance(places[0], places[index]), 200);

    // With both banks empty there is nothing to draw, not even at the marker, and the generator
    // must cope with that.
    config.noiseDetailsBank.clear();
    config.poiDetailsBank.clear();
    EXPECT_THAT(placesFor(config), testing::IsEmpty());
}

class CampaignShots : public CampaignTest {
protected:
    /// At 4:3, 21:9 and 16:9, which stays.
    void ShootEverySize(std::string_view name) {
        for (const auto& [width, height] : {std::pair(1024, 768), {1680, 720}, {1280, 720}}) {
            window.Resize(width, height);
            Shoot(name);
        }
    }
};

TEST_F(CampaignShots, FromOneCampaignToTheNext) {
    StartGame();
    // Nothing in the game loses a campaign yet, but the panel is there for it.
    Services::MetaUI().ShowCampaignResults(CampaignResultType::UserLost);
    ShootEverySize("CampaignResults-defeat");
    driver.Tap("CampaignResults/Continue");
    driver.WaitUntilGone("CampaignResults");

    Edit(
        [](ServerCampaign& campaign) {
            // Province 4 gets the owner of the player's capital. Both changes are in one edit, so
            // the wait for the hero's target is enough for the two.
            campaign.mutable_provinces(4)->set_owner_id(campaign.provinces(2).owner_id());
            campaign.mutable_players(2)->mutable_pawn()->set_target_sector(5);
        },
        [] { return Campaign().WhoTargetsProvince(5).has_value(); });
    OpenMap();
    Play(1);
    ShootEverySize("CampaignWindow");
    Pick(0);
    ShootEverySize("CampaignWindow-attack");
    Pick(5);
    ShootEverySize("CampaignWindow-counter");
    Pick(2);
    ShootEverySize("CampaignWindow-own");

    for (const char* next : {"red_canyons", "white_wastes"}) {
        LeaveMap();
        WinOnTheServer();
        OpenMap();
        // The steps of CollectVictory are written out here because pictures are taken between
        // them.
        ShootEverySize("CampaignResults");
        driver.Tap("CampaignResults/Continue");
        CollectLootBox();
        ShootEverySize("CampaignResults-opened");
        driver.Tap("CampaignResults/Continue");
        driver.WaitUntilGone("CampaignResults");
        OpenMap();
        // Gives the bar time to move before the pictures. The map then follows the progression by
        // itself.
        Play(1.2);
        ShootEverySize("CampaignProgression");
        AwaitWindow("CampaignWindow");
        Pick(2);
        Shoot(Format("CampaignWindow-{0}", next));
    }
}

TEST_F(CampaignShots, AgainstAHeroEachArmyWearsItsSidesColour) {
    StartGame();
    OpenMap();
    Fight(4, "Conquer");
    // Waits until both armies are on the field, takes the picture and checks the colours, then
    // plays the battle to its end and returns to the map, where the next step expects to be.
    const auto expectApart = [this](std::string_view battle) {
        const Looks looks = LooksOnTheField();
        Shoot(Format("BattleHudBattle-{0}", battle));
        EXPECT_THAT(looks.player, testing::ElementsAre("blue")) << battle;
        EXPECT_THAT(looks.enemy, testing::ElementsAre("red")) << battle;
        EXPECT_THAT(looks.enemyHero, testing::ElementsAre("red")) << "the hero " << battle;
        BattlePlayer(driver).PlayToEnd();
        driver.Find("CampaignWindow");
        Settle();
    };
    // The raiders' hero bars the way from 5.
    Pick(5);
    driver.Tap("ProvincePanel/CounterAttack");
    driver.Tap("BattlePrepare/Fight");
    expectApart("counter");
    // And then marches on the province just won, where the player's fort holds.
    Target(2, 4);
    Pick(4);
    driver.Tap("ProvincePanel/Defend");
    expectApart("defence");
}

}  // namespace
}  // namespace Vorlen::Testing
