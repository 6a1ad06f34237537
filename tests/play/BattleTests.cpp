/*
 * Plays battles through the HUD with a simulated finger, keys and wheel, and checks what the
 * screen shows against what the battle tracker holds. Most tests begin with Attack, which starts
 * the game, enters a battle against a named fort and then subscribes to the tracker, so that
 * `played` collects the ids of squads and ability cards in the order of their use. After that, a
 * test alternates input with Play, Settle or WaitUntil, which let the game advance before the next
 * check. Tests that set up another kind of battle start the game themselves and wait for the HUD.
 * Pause and time scale are global, so a battle must leave them as it found them.
 */
#include <gmock/gmock.h>

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IScenario.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/backend/support/Shots.h"
#include "engine/base/Serialisation.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "meta/BattleStartDataHelper.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "ui/Windows/BattleFlow/BattleResults.h"
#include "ui/Windows/BattleHud/BattleHudBattle.h"
#include "ui/Windows/BattleIndicators/EnergyDeltaText.h"
#include "ui/Windows/BattleIndicators/UnitHud.h"

namespace Vorlen::Testing {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
namespace StartData = Meta::BattleStartDataHelper;

class BattleShots : public GameTest {
protected:
    static IBattleTracker& Tracker() { return Services::BattleTracker(); }
    static int Energy() { return Tracker().PlayerResourceTracker().EnergyAmount().Value1(); }
    static bool HoldsCard() { return Services::BattleUI().InteractingWithCards().Value(); }
    // The result holds for the camera's present place and the window's present size, so it has to
    // be worked out again after a resize, a zoom or a drag of the map.
    static Vector2 OnScreen(Vector3 point) { return Services::CameraController().WorldToScreenPoint(point); }
    // Looks at direct children only and at each one's own active flag, so templates and spare
    // entries that are switched off do not count.
    static int CountShown(const SceneObject& parent) {
        return static_cast<int>(std::ranges::count_if(parent.Children(), &SceneObject::ActiveSelf));
    }

    // Works on its own copy of the start data and of the army, then lays the army over the battle
    // as the player's deck. With the decision maker disabled, the left side waits for cards to be
    // played by hand until a test turns autoplay on.
    static BattleStartData WithStarterDeck(BattleStartData data) {
        PlayerArmy army = Services::ProfileManager().GetPlayerArmy();
        army.availableGorlassSlot = true;
        data.playerBattleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Disabled;
        return StartData::ApplyPlayerSelection(std::move(data), army.GetAsDeck());
    }

    /// A battle that the server does not hear of, once the camera has come to rest on the player's hero.
    void Attack(const std::string& fort, const std::vector<std::string>& abilities = {}) {
        StartGame();
        auto data = WithStarterDeck(StartData::GetBattleStartData_TryBase(*StartData::GetFortBuildings(fort)));
        // The deck's own skills are dropped, so the battle has just the abilities given, in that
        // order. Without an argument it has none.
        data.playerData.battleDeck.skills.clear();
        for (const std::string& id : abilities) data.playerData.battleDeck.skills.emplace_back(id);
        Services::Scenario().GoBattle(data);
        player.AwaitHud();
        // A screen position worked out while the camera still moves would be stale by the time the
        // finger arrives there.
        Play(3);

        // Subscribing after the HUD is up keeps squads that stood on the field from the start out
        // of `played`. Squads are filtered by side here, while the ability handler below records a
        // card whichever side used it.
        Tracker().OnUnitSquadSpawned.Add(this, [this](Factions side, const LinkToUnit& unit) {
            if (side == Factions::Left) played.push_back(unit.LinkedObjectId());
        });
        Tracker().OnAbilityCardUsed.Add(
            this, [this](Factions, const LinkToCard& card) { played.push_back(card.LinkedObjectId()); });
    }

    // Gives a point 2 along x and 4 along z from where the hero stands now, close enough for a
    // squad to be deployed there. The hero must be on the field, since the unit is dereferenced
    // unchecked.
    Vector3 BesideHero() {
        return Tracker().GetGorlassUnit(Factions::Left)->Position().Value().ToVector3() + Vector3(2, 0, 4);
    }
    // Lies 6 past the edge of the left side's zone: with the indicator at x = 10 it is x = 16. A
    // squad let go here is not deployed, whereas an ability is used.
    Vector3 BeyondTheDeployZone() {
        return Vector3(Tracker().GetSpawnZoneIndicatorPositionX(Factions::Left) + 6, 0, 0);
    }

    // Leaves the finger down, so that a test can look at the held card. The caller ends the
    // gesture itself with FingerUp.
    void PickUp(std::string_view card, Vector3 over) {
        driver.FingerDown(driver.Reach(card));
        driver.FingerTo(OnScreen(over), 5);
    }

    // Opens the results over a battle that has not ended, from made-up end data, so that a test
    // can choose stars, time and outcome without fighting. The battle is paused first, so that it
    // does not go on underneath. An empty hero link describes a battle fought without a hero, and
    // an empty promise one that awaits no answer.
    void ShowResults(BattleEndData end, IPromise<BattleResult> result = {}, LinkToUnit hero = {}) {
        BattleTotalData total{.endData = end};
        total.startData.playerData.battleDeck.gorlass = hero;
        TimeManager::SetPause(true);
        Services::UIManager().StackingShow<UI::BattleResults>(UI::BattleResults::InitData{total, result});
        Settle();
    }

    BattlePlayer player{driver};
    std::vector<std::string> played;
};

// Takes one hand through its gestures in turn: a drag and a tap that end outside the deploy zone
// and must play nothing, a drag and a tap inside it that each deploy a squad, and finally a card
// that costs too much.
TEST_F(BattleShots, UnitCardsArePlayedByDragAndByTap) {
    Attack("outpost");
    // Noted before the card is first moved, and compared exactly after it has been played, so a
    // card that comes to rest slightly off its place fails the test.
    const Vector2 home = driver.Reach("UnitCards/Humanity/rifleman");

    PickUp("UnitCards/Humanity/rifleman", BeyondTheDeployZone());
    EXPECT_TRUE(HoldsCard());
    EXPECT_THAT(driver.TextsOf("UnitCards/Humanity/rifleman"), IsEmpty())
        << "the finger carries the marker, not the card";
    driver.FingerUp();
    driver.Tap("UnitCards/Humanity/buggy");
    driver.TapAt(OnScreen(BeyondTheDeployZone()));
    Play(0.3);
    EXPECT_FALSE(HoldsCard());
    EXPECT_THAT(played, IsEmpty());

    // A tap leaves the tank selected. Beginning a drag with another card must take that selection
    // away, or two cards would be held at once.
    driver.Tap("UnitCards/Humanity/tank");
    EXPECT_TRUE(Driver::TryFind("Humanity/tank/Selected"));
    PickUp("UnitCards/Humanity/rifleman", BesideHero());
    EXPECT_FALSE(Driver::TryFind("Humanity/tank/Selected"));
    Shoot("BattleHudDrag");
    driver.FingerUp();
    driver.WaitUntil([] { return Tracker().GetActiveUnitsCount(Factions::Left) > 0; }, "the squad");
    // The price floats beside the new amount: if the card's cost reads 5, the texts under Energy
    // must include "-5" as well as what is left.
    EXPECT_THAT(driver.TextsOf("Energy"),
                IsSupersetOf({Format("{0}", Energy()), "-" + driver.TextOf("Humanity/rifleman/Cost")}));
    EXPECT_FALSE(driver.Get<Button>("UnitCards/Humanity/buggy").Interactable()) << "the hand recharges";
    EXPECT_EQ(driver.Reach("UnitCards/Humanity/rifleman"), home);

    driver.Tap("UnitCards/Humanity/tank");
    driver.TapAt(OnScreen(BesideHero()));
    Play(0.7);
    EXPECT_THAT(played, ElementsAre("Humanity/rifleman", "Humanity/tank"));
    EXPECT_EQ(driver.TextOf("Troops"), Format("{0}/25", Tracker().GetActiveUnitsCount(Factions::Left)));

    // Spends energy until the tank can no longer be paid for. Nothing else ends the loop, so tanks
    // have to be deployed faster than the energy for them comes back.
    while (!Driver::TryFind("Humanity/tank/Deficit")) {
        driver.Tap("UnitCards/Humanity/tank");
        driver.TapAt(OnScreen(BesideHero()));
        Play(0.7);
    }
    driver.TapAt(RectTransform::Of(driver.Find("UnitCards/Humanity/tank")).ScreenRect().Center());
    EXPECT_FALSE(HoldsCard()) << "a card that costs too much can't be picked";
}

// Makes one press span the recharge: the finger goes down on a locked card, waits there until the
// card unlocks, and only then drags it to the field.
TEST_F(BattleShots, ACardPressedWhileTheHandRechargesComesBackToItsPlace) {
    Attack("outpost");
    const Vector2 field = OnScreen(BesideHero());
    std::map<std::string, Vector2> homes;
    for (const char* card : {"rifleman", "shieldbearer", "tank"})
        homes[card] = driver.Reach(Format("Humanity/{0}", card));

    // Playing this card starts the recharge that the first round of the loop waits for. Each card
    // played in the loop then starts the recharge for the next one.
    driver.Drag(homes["rifleman"], field);
    for (const char* card : {"shieldbearer", "tank"}) {
        const std::string path = Format("UnitCards/Humanity/{0}", card);
        auto& button = driver.Get<Button>(path);
        driver.WaitUntil([&button] { return !button.Interactable(); }, "the hand to recharge");
        // The finger is already on the card when it can be played, and then drags it off.
        driver.FingerDown(homes[card]);
        driver.WaitUntil([&button] { return button.Interactable(); }, "the card to recharge");
        driver.FingerTo(field, 8);
        driver.FingerUp();
    }
    Play(1);
    EXPECT_THAT(played, ElementsAre("Humanity/rifleman", "Humanity/shieldbearer", "Humanity/tank"));
    for (const auto& [card, home] : homes) {
        EXPECT_EQ(driver.Reach(Format("UnitCards/Humanity/{0}", card)), home) << card;
        // The picture is checked besides the place, because a card could return to its slot and
        // still have its picture switched off from the drag.
        EXPECT_TRUE(driver.Get<Image>(Format("Humanity/{0}/Picture", card)).IsEnabled()) << card;
    }
}

/// Zoomed out as far as the camera goes, and drawn back to the near side, a player sees the whole battlefield.
TEST_F(BattleShots, AtTheLeastZoomTheWholeBattlefieldIsInView) {
    Attack("outpost");
    ICameraController& camera = Services::CameraController();
    const RectInt field = Services::BattleNavigation().Area();
    // The first element fixes the type of the list, and the bare braces after it are converted to
    // that pair. The same form is used in other loops here.
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        window.Resize(width, height);
        // Turns the wheel by 20 in all, in ten steps, with a little time after each for the camera
        // to follow.
        for (int turn = 0; turn < 10; ++turn) {
            Input::Current().TurnWheel(Screen::Size() / 2.0f, -2);
            Play(0.1);
        }
        // Two drags bring the camera into place. The first pulls the ground to the edge of the
        // screen, and the second moves x = 0 to the centre, keeping the depth that the camera
        // reports after the first.
        driver.Drag(OnScreen({0, 0, 0}), {Screen::Size().x / 2, Screen::Size().y}, 20);
        Play(1);
        const Vector3 middle = camera.GetWorldPositionInScreenCenter();
        driver.Drag(OnScreen({0, 0, middle.z}), Screen::Size() / 2.0f, 20);
        Play(1);
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        // The upper bounds lie one past the last cell: with xMin = -50 and XMax() = 50, the
        // columns tested are -50 and 49. Four corners are enough, since a flat rectangle in front
        // of the camera appears within the outline of its corners.
        for (const int x : {field.xMin, field.XMax() - 1}) {
            for (const int z : {field.yMin, field.YMax() - 1}) {
                EXPECT_TRUE(screen.Contains(OnScreen(Vector3(x, 0, z)))) << x << ", " << z;
            }
        }
        TakeShot(window, "BattlefieldAtTheLeastZoom");
    }
}

TEST_F(BattleShots, EnergyThatChangesInQuickSuccessionFloatsUpInDropsApart) {
    Attack("outpost");
    auto& deltas = driver.Get<UI::EnergyDeltaText>("Energy");
    for (int change = 1; change <= 6; ++change) {
        // Each amount differs from the one before: if the energy stays at 50, the calls pass 60,
        // 70 and so on up to 110. They come 0.05 seconds apart, so that several drops are in the
        // air together.
        deltas.SetNewAmount(Energy() + change * 10);
        Play(0.05);
    }
    std::vector<Rect> drops;
    for (SceneObject* drop : driver.Find("Energy").Children()) {
        if (drop->Name() == "Change" && drop->ActiveSelf()) drops.push_back(RectTransform::Of(*drop).ScreenRect());
    }
    // With one drop or none, the loop over pairs below would pass without having compared
    // anything.
    ASSERT_GE(drops.size(), 3u);
    for (size_t one = 0; one < drops.size(); ++one) {
        for (size_t other = one + 1; other < drops.size(); ++other) {
            // Only the vertical distance counts, so drops side by side are not accepted either.
            // Two drops of height 20 at y = 100 and y = 118 are 18 apart and fail.
            EXPECT_GE(std::abs(drops[one].y - drops[other].y), std::min(drops[one].height, drops[other].height))
                << "drops " << one << " and " << other << " overlap";
        }
    }
    Shoot("BattleHudEnergyDrops");
}

TEST_F(BattleShots, TheLoadingScreenComesStraightAfterTheResults) {
    Attack("outpost");
    // The handle is taken while the battle is on, so the same HUD can still be asked whether it is
    // shown after the results are closed.
    const Handle<UI::BattleHudBattle> hud = Services::UIManager().WarmUp<UI::BattleHudBattle>();
    player.Fight();
    player.AwaitResults();
    driver.Tap("BattleResults/Continue");
    // No time is played after the tap, so the loading window must already be on top when the tap
    // returns. A frame of the battle in between would fail here.
    EXPECT_EQ(TopWindow(), "Loading");
    EXPECT_FALSE(hud->Shown()) << "the battle under the results";
}

TEST_F(BattleShots, EachBattlesResultsShowThatBattle) {
    Attack("outpost");
    // This battle leaves results of its own behind, so that even the first round of the loop would
    // reveal figures carried over from an earlier one.
    player.PlayToEnd();
    for (const char* fort : {"camp", "outpost"}) {
        driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
        Settle();
        Services::Scenario().GoBattle(
            WithStarterDeck(StartData::GetBattleStartData_TryBase(*StartData::GetFortBuildings(fort))));
        const BattleTotalData total = player.Fight();
        player.AwaitResults();
        // Minutes and seconds have two digits each: 125 seconds left become "02:05".
        const std::string timeLeft =
            fmt::format("{:02}:{:02}", total.GetSecondsLeft() / 60, total.GetSecondsLeft() % 60);
        // Each expected text needs an element of its own, so two figures that happen to be equal
        // must be shown twice. The order, and texts beyond these, do not matter.
        EXPECT_THAT(driver.TextsOf("BattleResults/Statistics"),
                    IsSupersetOf({Format("{0}", total.GetDestroyedUnitsAmount()),
                                  Format("{0}", total.GetDestroyedBuildingsAmount()), timeLeft,
                                  Format("{0}", total.GetTotalScore())}))
            << fort;
        player.CloseResults();
    }
}

TEST_F(BattleShots, TheSpawnMarkerNeverShrinksAndGoesForGoodWithTheBattle) {
    Attack("outpost");
    ISceneController& scene = Services::SceneController();
    // Lists the visible parts in the order of this array. The `parts` in the cases below are
    // compared as they stand, so they must keep the same order.
    const auto shown = [] {
        std::vector<std::string> parts;
        for (const char* part : {"Available", "Unavailable", "EffectRadius", "Glow", "Warning"}) {
            if (Driver::TryFind(Format("SpawnPointIndicator/{0}", part))) parts.emplace_back(part);
        }
        return parts;
    };
    const Vector3 spot = BesideHero();
    // Asked for a scale of 0.5, the marker stays at 1; asked for 3, it becomes {3, 1, 3}, wider
    // but no taller. An effect scale of 0 hides Glow and Warning, while EffectRadius stays active
    // at size zero.
    const struct {
        float markerScale;
        float effectScale;
        bool valid;
        Vector3 scale;
        std::vector<std::string> parts;
    } cases[] = {
        {0.5f, 0, true, {1, 1, 1}, {"Available", "EffectRadius"}},
        {3, 2, true, {3, 1, 3}, {"Available", "EffectRadius", "Glow", "Warning"}},
        {1, 2, false, {1, 1, 1}, {"Unavailable", "EffectRadius", "Glow", "Warning"}},
    };
    for (const auto& [markerScale, effectScale, valid, scale, parts] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", markerScale, effectScale, valid));
        scene.ShowSpawnIndicatorWorldPos(spot, markerScale, effectScale, valid);
        const SceneObject& marker = driver.Find("SpawnPointIndicator");
        EXPECT_EQ(marker.Position(), spot);
        EXPECT_EQ(marker.LocalScale(), scale);
        EXPECT_EQ(driver.Find("SpawnPointIndicator/EffectRadius").LocalScale(), Vector3(effectScale));
        EXPECT_EQ(shown(), parts);
    }
    scene.HideSpawnIndicator();
    EXPECT_THAT(shown(), IsEmpty());

    std::vector<Vector3> taps;
    scene.OnEnvironmentClick.Add(this, [&taps](Vector3 point) { taps.push_back(point); });
    // The tap must reach the ground where the marker stood. The tolerance of 0.05 allows for the
    // way from world to screen and back.
    driver.TapAt(OnScreen(spot));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, spot.x, 0.05f);
    EXPECT_NEAR(taps[0].z, spot.z, 0.05f);

    // The marker is shown again so that the end of the battle has something to clear away.
    scene.ShowSpawnIndicatorWorldPos(spot, 1, 1, true);
    player.Surrender();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(BattleShots, AbilitiesMoveUpFromTheQueueAndAreNeverSwappedUnderTheFinger) {
    Attack("outpost", {"airstrike", "artillery", "war_cry", "stasis", "rally", "acid_cloud", "smoke_screen",
                       "corrosion", "repair_field", "repair_field"});
    // Of the ten abilities, three are in the hand and five wait in view, which leaves two that are
    // not shown yet.
    EXPECT_EQ(CountShown(driver.Find("Abilities")), 3);
    EXPECT_EQ(CountShown(driver.Find("Queue")), 5);
    EXPECT_FALSE(driver.Get<Button>("Queue/stasis").Interactable());
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}}) {
        window.Resize(width, height);
        Shoot("BattleHudAbilities");
    }

    PickUp("Abilities/airstrike", BeyondTheDeployZone());
    driver.FingerUp();
    // Stasis is the fourth ability, so it can be tapped only once the airstrike has left the hand.
    // Rally, the fifth, follows in the same way after stasis.
    driver.Tap("Abilities/stasis");
    driver.TapAt(OnScreen(BeyondTheDeployZone()));
    driver.Reach("Abilities/rally");
    EXPECT_THAT(played, ElementsAre("airstrike", "stasis"));

    // The hand closes up behind a card whose command was given before.
    const Vector2 home = driver.Reach("Abilities/war_cry");
    PickUp("Abilities/war_cry", BesideHero());
    // Artillery is played through the tracker while the finger holds war_cry. The hand shifts, so
    // the held card must be dropped instead of turning into another under the finger. From
    // artillery, war_cry, rally the hand becomes war_cry, rally and a new card, which puts rally
    // where war_cry was.
    Tracker().SpawnCard(Factions::Left, LinkToCard("artillery"), BeyondTheDeployZone(), {}, true);
    driver.WaitUntil([] { return !HoldsCard(); }, "the card to be dropped");
    driver.FingerUp();
    EXPECT_EQ(driver.Reach("Abilities/rally"), home);
    EXPECT_THAT(played, ElementsAre("airstrike", "stasis", "artillery"));
}

TEST_F(BattleShots, ThePauseMenuStopsTheBattleAndLeadsToASurrender) {
    Attack("outpost");
    const Vector2 home = driver.Reach("UnitCards/Humanity/tank");
    PickUp("UnitCards/Humanity/tank", BesideHero());
    // The back key must both open the menu and let go of the card. Lifting the finger afterwards
    // must not deploy the tank, which the empty `played` confirms later.
    driver.Press(Key::Back);
    EXPECT_FALSE(HoldsCard());
    driver.FingerUp();
    // Taken with the menu open and compared after the walk through the other windows, so a battle
    // that ran on behind any of them would show.
    const int tick = Tracker().CurrentTimerTick();
    Shoot("PauseWindow");
    EXPECT_EQ(driver.TextOf("PauseWindow/Quit"), "Leave");

    driver.Tap("PauseWindow/Feedback");
    EXPECT_THAT(openedUrls, ElementsAre(HasSubstr("My%20PlayerID")));
    driver.Tap("PauseWindow/Options");
    driver.Tap("OptionsWindow/Close");
    driver.Tap("PauseWindow/Quit");
    // Declining leads back to the pause menu, not into the battle, so the tick must still be the
    // one noted above.
    driver.Tap("ModalYesNo/Decline");
    driver.Reach("PauseWindow/Resume");
    EXPECT_EQ(Tracker().CurrentTimerTick(), tick);
    driver.Press(Key::Back);
    Settle();
    EXPECT_GT(Tracker().CurrentTimerTick(), tick);
    EXPECT_EQ(driver.Reach("UnitCards/Humanity/tank"), home);
    EXPECT_THAT(played, IsEmpty());

    EXPECT_EQ(player.Surrender().endData.resultType, BattleResultType::Surrender);
    driver.Find("BattleResults/Defeat");
    player.CloseResults();
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    // The time scale belongs to the whole process. A value left over from the battle would slow or
    // stop the fort and whatever runs after this test.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleShots, ALadderBattleIsAnnouncedFoughtByAutoplayAndRewarded) {
    // The seed has to be set before the game starts. It keeps the server's choices the same from
    // run to run, which matters because the test demands a victory.
    server.options.seed = 1;
    StartGame();
    Services::ProfileManager().Battle().GetEnemies(false).Done(this, [](const PvpOpponentsList& list) {
        Services::Scenario().GoBattle(WithStarterDeck(StartData::GetBattleStartData_PVP(list.players.front())));
    });
    driver.Find("BattleAnnouncement");
    Play(1.2);
    const int tick = Tracker().CurrentTimerTick();
    Shoot("BattleAnnouncement");
    EXPECT_EQ(Tracker().CurrentTimerTick(), tick);
    EXPECT_EQ(driver.TextOf("Attacker/Name"), Services::ProfileManager().PlayerInfo().Value().displayName);

    player.AwaitHud();
    // Counts what stands on the field before any card is played, so that the checks on autoplay
    // measure only what it adds.
    const int alone = Tracker().GetActiveUnitsCount(Factions::Left);
    driver.Tap("UnitCards/Humanity/rifleman");
    driver.Tap("Autoplay");
    Play(3);
    EXPECT_EQ(Tracker().GetActiveUnitsCount(Factions::Left), alone) << "autoplay waits while a card is held";
    // Beyond the zone the rifleman is put back without being deployed. Autoplay, which waited for
    // the held card, can then begin.
    driver.TapAt(OnScreen(BeyondTheDeployZone()));
    driver.WaitUntil([&] { return Tracker().GetActiveUnitsCount(Factions::Left) > alone; }, "autoplay to deploy");

    std::optional<Vector3> firstBlood;
    // The handler stays subscribed, so later hits overwrite the position. After the six seconds
    // below, the camera goes to the most recent hit.
    Tracker().OnUnitDamaged.Add(this, [&](IBattleUnit* unit) { firstBlood = unit->Position().Value().ToVector3(); });
    driver.WaitUntil([&] { return firstBlood.has_value(); }, "the first hit");
    Play(6);
    Services::CameraController().CenterOn(*firstBlood);
    Shoot("BattleHudBattle");
    std::vector<IBattleUnit*> living;
    Tracker().GetUnits(living);
    // The expected number comes from the tracker: one bar for each unit whose config asks for it,
    // wherever the camera looks.
    EXPECT_EQ(CountShown(driver.Find("HealthBars")),
              std::ranges::count_if(living, [](IBattleUnit* unit) { return unit->Config().unit.showBattleHud; }));

    const BattleEndData end = player.Fight().endData;
    ASSERT_EQ(end.resultType, BattleResultType::Victory);
    EXPECT_FALSE(Driver::TryFind("UnitCards"));
    // The victory has already been decided when time slows down. The back key must then do
    // nothing, since a pause here would hold up the results.
    driver.WaitUntil([] { return Time::Scale() < 1; }, "the slow motion");
    driver.Press(Key::Back);
    EXPECT_FALSE(TimeManager::IsPaused()) << "there is nothing left to pause";

    driver.Find("BattleResults/Score");
    Play(0.3);
    Shoot("BattleResults");
    EXPECT_EQ(BattlePlayer::LitStars(), end.starsCount);
    EXPECT_EQ(driver.TextOf("Score/Value"), Format("{0}", end.score));
    Play(3);
    Shoot("BattleResultsRewards");
    EXPECT_GT(CountShown(driver.Find("Drops")), 0);
    // By now the drops have had time to fly, and the place of their container must lie within the
    // book.
    EXPECT_TRUE(RectTransform::Of(driver.Find("Book")).ContainsScreenPoint(Vector2(driver.Find("Drops").Position())));
    player.CloseResults();
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
}

TEST_F(BattleShots, TheResultsShowWhatWasEarnedOrWhyTheBattleWasLost) {
    Attack("outpost");
    // The stars go down and then up again, so that stars left lit by the window before would be
    // noticed.
    for (const int stars : {3, 1, 2}) {
        ShowResults({.timeLeft = 65, .resultType = BattleResultType::Victory, .starsCount = stars});
        // Twenty frames of 1.5 seconds make half a minute in very coarse steps. An animation that
        // relies on short frames could skip a star here.
        for (int frame = 0; frame < 20; ++frame) RunFrame(1.5);
        EXPECT_EQ(BattlePlayer::LitStars(), stars) << "however long the frames are";
        EXPECT_EQ(driver.TextOf("TimeLeft/Value"), "01:05");
        EXPECT_FALSE(Driver::TryFind("BattleResults/Rewards"));
        player.CloseResults();
    }

    const LinkToUnit hero("Humanity/warden");
    // No time left gives the reason of time, even with a hero in the deck. With 9 seconds left,
    // the fallen hero is named if there was one, and otherwise the reason stays empty.
    for (const auto& [timeLeft, withHero, reason] :
         {std::tuple(0, hero, "Time ran out."), {9, LinkToUnit(), ""}, {9, hero, "Your hero has fallen."}}) {
        // The promise is still open while the window shows, and Continue stays locked until it is
        // answered. Rejecting it counts as an answer, so the results can then be closed.
        const auto answer = Deferred<BattleResult>::GetFromPool();
        ShowResults({.timeLeft = timeLeft, .resultType = BattleResultType::Defeat}, answer, withHero);
        Play(1);
        EXPECT_EQ(driver.TextOf("Defeat/Reason"), reason);
        EXPECT_FALSE(driver.Get<Button>("BattleResults/Continue").Interactable());
        answer.Reject("The server is away");
        Shoot("BattleResultsDefeat");
        player.CloseResults();
    }
}

TEST_F(BattleShots, ADefenceIsFoughtWithAbilitiesAlone) {
    static constexpr uint32_t home = 2;
    // Has to be set before the game starts, because it applies when the server creates the player.
    // It sends each computer player's hero against the sector that is defended below.
    server.options.onNewPlayer = [](Protobuf::Client::Profile& profile) {
        for (auto& side : *profile.mutable_campaign()->mutable_players()) {
            if (side.type() == side.AI) side.mutable_pawn()->set_target_sector(home);
        }
    };
    StartGame();
    StartData::BattleStart_Campaign(BattleType::CampaignDefense, home, CampaignPlayerType::AIPlayer1);
    driver.Reach("Abilities/artillery");
    Play(3);
    Shoot("BattleHudDefence");
    EXPECT_FALSE(Driver::TryFind("Supplies"));
    EXPECT_FALSE(Driver::TryFind("Autoplay"));
    EXPECT_FALSE(Driver::TryFind("Warnings/Hero"));
}

TEST_F(BattleShots, TheHudWarnsOfAttacksAndOfTheLastSeconds) {
    StartGame();
    // The enemy has no buildings and the player's fort loses its garrisons, so the tank spawned
    // later is what raises the warnings. The win reasons are replaced to match: the player wins by
    // time, the enemy by destroying the headquarters.
    auto data = StartData::GetBattleStartData_TryBase({});
    data.playerData.buildings = *StartData::GetFortBuildings("citadel");
    for (FortBuildingData& building : data.playerData.buildings) building.units.clear();
    data.playerData.winReasons = {BattleObjectives::time_out};
    data.enemyData.winReasons = {BattleObjectives::destroy_enemy_hq};
    Services::Scenario().GoBattle(data);
    player.AwaitHud();

    Tracker().SpawnUnit(Factions::Right, LinkToUnit("Humanity/tank"), {-20, 0, 0}, {}, false, false);
    driver.Find("BaseUnderAttack");
    // With the camera centred on x = 40, the tank at x = -20 is left behind the view, which calls
    // up the second warning.
    Services::CameraController().CenterOn({40, 0, 0});
    driver.Find("EnemyBehind");
    Shoot("BattleHudWarnings");
    driver.WaitUntilGone("BaseUnderAttack");
    driver.WaitUntilGone("EnemyBehind");

    // Sets the time just before the change, so that both sides of it are seen: 0:11 without the
    // hurry sign, then the sign together with 0:10.
    Tracker().BattleTimer().SetNewTime(169.5f);
    EXPECT_EQ(driver.TextOf("Clock"), "0:11");
    EXPECT_FALSE(Driver::TryFind("Hurry"));
    driver.Find("Hurry");
    EXPECT_EQ(driver.TextOf("Clock"), "0:10");
}

TEST_F(BattleShots, AReplayPausesSeeksRestartsAndEndsAsRecorded) {
    Attack("outpost", {"artillery"});
    const BattleTotalData fought = player.PlayToEnd();
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    Settle();
    Services::Scenario().ReplayBattle(fought.battleRecord);
    player.AwaitHud();
    EXPECT_FALSE(driver.Get<Button>("UnitCards/Humanity/rifleman").Interactable());
    // There is a marker at the start and one for every full 150 ticks: a battle of 1000 ticks has
    // 1000 / 150 + 1 = 7.
    EXPECT_EQ(CountShown(driver.Find("Markers")), fought.battleRecord.endBattleTick / 150 + 1);

    // Turns a share of the track into a tap: on a track that begins at x = 100 and is 400 wide,
    // 0.5 taps at x = 300.
    const auto seek = [this](float share) {
        const Rect track = RectTransform::Of(driver.Find("Seek/Track")).ScreenRect();
        driver.TapAt({track.x + track.width * share, track.Center().y});
    };
    // The replay is stopped first, so that its tick does not run on between the seek and the
    // check.
    driver.Tap("PlayStop");
    seek(0.5f);
    // This seek points back to a tenth and must be ignored, so the tick and the slider both stay
    // at the half.
    seek(0.1f);
    Shoot("BattleHudReplay");
    EXPECT_NEAR(Tracker().CurrentTimerTick(), fought.battleRecord.endBattleTick / 2, 2);
    EXPECT_NEAR(driver.Get<Slider>("Seek").Value(), 0.5f, 0.01f) << "there is no way back";

    driver.Tap("BattleHudReplay/Restart");
    driver.WaitUntilGone("BattleHudReplay");
    driver.Reach("PlayStop");
    EXPECT_LT(Tracker().CurrentTimerTick(), 20);
    seek(1);
    driver.Find("BattleResults/Replay");
    // Comparing the JSON covers every serialised value of the end data at once, and a difference
    // can be read in the failure message.
    EXPECT_EQ(ToJson(Tracker().GetBattleTotalData().endData), ToJson(fought.endData));
    Play(0.5);
    Shoot("BattleResultsReplay");

    driver.Tap("BattleResults/Restart");
    driver.Tap("BattleHudReplay/Pause");
    driver.Tap("PauseWindow/Quit");
    driver.Reach("ModalYesNo/Accept");
    EXPECT_THAT(driver.TextOf("ModalYesNo/Question"), HasSubstr("replay"));
    driver.Tap("ModalYesNo/Accept");
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    EXPECT_FALSE(TimeManager::IsPaused());
}

}  // namespace

}  // namespace Vorlen::Testing
