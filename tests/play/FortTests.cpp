/*
 * Drives the fort editor by taps, drags and wheel turns and compares what is drawn, what the
 * editor holds in its current fort and what the player owns. A test fills the fixture's buildings
 * and gold first and calls EnterFort after that, since the editor opens with them. A building that
 * is given no spot starts in storage. A move or a new building stays pending until Ok, so many
 * tests read the state on both sides of that tap. The last test takes pictures of the editor's
 * states where the others check values.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "meta/FortManager/FortObjectWrapper.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/FortTest.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Fort/FortObjectHud.h"

namespace Vorlen::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using FortEditing = FortTest;
using FortShots = FortTest;

// The limit is a straight distance and is strict. A miss of 0.03 on both axes is about 0.042 and
// passes, while 0.04 on both is about 0.057 and fails.
MATCHER_P(IsNear, spot, "") {
    return glm::distance(arg, spot) < 0.05f;
}

// Height is dropped: the ground plane is x and z, so the y of the result holds the building's z,
// in the same order as the spots written in the tests.
Vector2 GroundOf(const FortBuildingData& building) {
    return {building.position.x.ToMeters(), building.position.z.ToMeters()};
}

TEST_F(FortEditing, TheCameraPansAndZoomsWithoutSelectingAnything) {
    EnterFort();
    const Vector2 before = OnScreen(Tower);
    // The drag starts on the tower itself. As nothing is selected, it has to pan the camera and
    // leave the building alone.
    driver.Drag(before, before + Vector2(-150, 0), 30);
    Settle();
    // Pixels on the screen: the view must follow at least 100 of the 150 that the finger
    // travelled, which leaves room for a drag threshold or easing.
    EXPECT_LT(OnScreen(Tower).x, before.x - 100);
    EXPECT_THAT(SpotOf("Humanity/gun_tower"), IsNear(Tower));

    const auto span = [] { return glm::distance(OnScreen(Tower), OnScreen(Headquarters)); };
    // Zoom is measured by how far apart two fixed buildings appear. They do not move on the
    // ground, so a span more than 5% larger can only come from the camera.
    const float far = span();
    Input::Current().TurnWheel(OnScreen(Tower), 3);
    Play(1);
    EXPECT_GT(span(), far * 1.05f);
    EXPECT_FALSE(Fort().IsBuildingSelected().Value());
}

TEST_F(FortEditing, TheMarksOverBuildingsFollowTheWindowsShape) {
    EnterFort();
    const auto markOfTheTower = [this] {
        for (UI::FortObjectHud* hud : world.FindComponents<UI::FortObjectHud>()) {
            if (hud->GetPlaceholderValue(NotificationTypePlaceholder::InstanceID)->Value() == "tower") {
                return RectTransform::Of(*hud).ScreenRect().Center();
            }
        }
        // Throwing fails the test at once, where a default point returned twice would compare as
        // equal and hide a missing mark.
        throw std::runtime_error("the tower has no mark");
    };
    window.Resize(1024, 768);
    Play(0.2);
    const Vector2 shown = markOfTheTower();
    // The marks are read once after the resize alone and again after this event. Had the resize
    // left them in an old place, the event would shift them by more than the one pixel allowed.
    Services::CameraController().OnCameraViewChanged.Raise();  // As any move of the camera does.
    RunFrame();
    EXPECT_LT(glm::distance(markOfTheTower(), shown), 1);
}

TEST_F(FortEditing, AGarrisonAtTheBackOfTheFortStaysClearOfThePanelsAboveIt) {
    buildings.push_back(Building("camp", "Humanity/barracks", Vector2(-56, 13), 1));
    // Units are assigned so that the barracks has a garrison to show over it.
    buildings.back().units = {LinkToUnit("Humanity/rifleman"), LinkToUnit("Humanity/tank")};
    EnterFort();
    // Only the first pair names its type; the list takes its element type from it, and the bare
    // braces after it are converted.
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {1680, 720}}) {
        window.Resize(width, height);
        Play(0.2);
        // Screen y grows upwards, so this y is the lower edge of the panel, and y plus height
        // below is the upper edge of the garrison.
        const float panels = RectTransform::Of(driver.Find("FortHud/Top/Points")).ScreenRect().y;
        std::vector<float> tops;
        for (UI::FortObjectHud* hud : world.FindComponents<UI::FortObjectHud>()) {
            if (hud->GetPlaceholderValue(NotificationTypePlaceholder::InstanceID)->Value() != "camp") continue;
            const Rect garrison = RectTransform::Of(*hud->GetObject().Find("Markers/Garrison")).ScreenRect();
            tops.push_back(garrison.y + garrison.height);
        }
        // ElementsAre with one matcher also demands exactly one mark for the camp. No mark or a
        // second one fails here, even if the heights would fit.
        EXPECT_THAT(tops, ElementsAre(testing::Le(panels))) << width;
    }
}

// Follows one fort through buying, moving, turning, storing, upgrading and manning, then restarts
// the game. The steps build on each other: the sniper tower bought first is the one stored later,
// and the tower is upgraded at the spot it was moved to.
TEST_F(FortEditing, AFortIsBuiltAndStandsTheSameAfterARestart) {
    const Vector2 camp(-57, 10);
    buildings.push_back(Building("camp", "Humanity/barracks", camp, 1));
    EnterFort();
    EXPECT_EQ(driver.TextOf("Storage/Count"), "") << "not 0";
    Tap("FortHud/Build");
    DragCard("FortBuildings/Humanity/sniper_tower", FreeSpot);
    EXPECT_EQ(Gold(), gold) << "nothing is paid before the spot is confirmed";
    Tap("FortHud/Ok");
    // Four are the headquarters, the gun tower, the camp added above and the new sniper tower,
    // which is expected last in the list.
    ASSERT_THAT(AllOwned(), SizeIs(4));
    EXPECT_THAT(GroundOf(AllOwned().back()), IsNear(FreeSpot));
    EXPECT_EQ(Gold(), gold - 320);
    EXPECT_EQ(driver.TextOf("FortHud/Used"), "44");
    EXPECT_EQ(TopWindow(), "FortHud") << "the strip closes when the storage is empty";

    const Vector2 spot(-42.37f, 2.61f);
    TapGround(Tower);
    EXPECT_EQ(driver.TextOf("Selection/Name"), "Gun Tower");
    // A drag that starts on the building's plate leaves the camera where it is.
    const Vector2 shown = OnScreen(Tower);
    const Vector2 plate = RectTransform::Of(driver.Find("Selection/Plate")).ScreenRect().Center();
    // The plate is a part of the selection's panel, not of the ground, so the camera must not pan.
    // The comparison after it is exact for that reason.
    driver.Drag(plate, plate + Vector2(-150, 0), 30);
    Settle();
    EXPECT_EQ(OnScreen(Tower), shown);
    Move(Tower, spot);
    // This drag turns the building. It takes the grip 7 m along x from the centre and carries it a
    // quarter circle, to 7 m along negative z, and the rotation must then be 180 within 10
    // degrees.
    Move(spot + Vector2(7, 0), spot + Vector2(0, -7));
    Tap("FortHud/Ok");
    EXPECT_THAT(GroundOf(Owned("tower")), IsNear(spot));
    EXPECT_NEAR(Owned("tower").rotation, 180, 10);

    TapGround(FreeSpot);
    Tap("FortHud/Store");
    EXPECT_EQ(driver.TextOf("Storage/Count"), "1");
    EXPECT_FALSE(Driver::TryFind("Humanity/sniper_tower_fort_building"));

    TapGround(spot);
    Tap("FortHud/Upgrade");
    Tap("BuildingInfoWindow/Buy");
    Tap("BuildingInfoWindow/Back");
    EXPECT_EQ(Owned("tower").level, 1);
    TapGround(camp);
    Tap("FortHud/Manage");
    // The number after # counts widgets of the same name from zero, so Slot#1 is the second slot.
    // Unit#2 is likewise matched with at(2) of the available units below.
    Tap("Slots/Slot#1");
    Tap("Collection/Unit#2");
    Tap("SelectBarrackUnits/Confirm");
    ASSERT_THAT(Owned("camp").units, SizeIs(2));
    EXPECT_EQ(Owned("camp").units[1], Fort().GetAvailableUnitsForBarrack().at(2).linkToUnit);

    // A copy taken before the restart, because the editor it came from does not outlive it. The
    // list is compared whole, so level, rotation and units count as much as the spot.
    const std::vector<FortBuildingData> left = Fort().GetCurrentFortData().buildings;
    const Vector2 drawnAt = SpotOf("Humanity/gun_tower");
    Services::RestartApplication();
    // Some time passes first, so that the wait does not test the game mode in the very frame that
    // asked for the restart.
    Play(0.5);
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; });
    Settle();
    EXPECT_EQ(Fort().GetCurrentFortData().buildings, left);
    // No tolerance here, unlike the checks after a drag: a saved position must come back without
    // any drift.
    EXPECT_EQ(SpotOf("Humanity/gun_tower"), drawnAt);
}

TEST_F(FortEditing, ABuildingStaysOutOfOthersTheirCirclesAndTheLandOutside) {
    buildings.push_back(Building("second", "Humanity/gun_tower", Vector2(-40, 5)));
    EnterFort();
    // The valid case has to stay last. Each round picks the tower up at its first spot, and after
    // a confirmed move it is no longer there. The second gun tower stands at (-40, 5), so the case
    // at (-44.2, 5) is 4.2 m from it. The two zone cases differ by 0.4 m in x, which puts the edge
    // of the allowed land between them.
    const struct {
        const char* name;
        Vector2 spot;
        bool valid;
    } cases[] = {
        {"on the headquarters", {-53.2f, 2}, false},
        {"in the circle of its kind", {-44.2f, 5}, false},
        {"a corner past the zone", {-32.3f, -2}, false},
        {"just inside the zone", {-32.7f, -2}, true},
    };
    for (const auto& [name, spot, valid] : cases) {
        SCOPED_TRACE(name);
        TapGround(Tower);
        Move(Tower, spot);
        Tap("FortHud/Ok");
        // A refused Ok keeps the building selected, and a confirmed one lets it go.
        EXPECT_EQ(Fort().IsBuildingSelected().Value(), !valid);
        // A tap on empty ground drops the selection and takes back a move that was not confirmed.
        // That returns the tower to its start for the next case.
        TapGround({-55, -7});
        EXPECT_FALSE(Fort().IsBuildingSelected().Value());
        EXPECT_THAT(SpotOf("Humanity/gun_tower"), IsNear(valid ? spot : Tower));
        EXPECT_THAT(GroundOf(Owned("tower")), IsNear(valid ? spot : Tower));
    }
}

TEST_F(FortEditing, BuildingsGoOutOfStorageAndBackByTheStrip) {
    // Cards are stacked by kind and level: the two walls of level 0 share one card that counts 2,
    // and the wall of level 1 gets a card of its own, found as #1.
    for (const char* id : {"a", "b"}) buildings.push_back(Building(id, "Humanity/wall"));
    buildings.push_back(Building("c", "Humanity/wall", {}, 1));
    EnterFort();
    Tap("FortHud/Storage");
    EXPECT_EQ(driver.TextOf("Humanity/wall_vault_button/Count"), "2");
    EXPECT_EQ(driver.TextOf("Humanity/wall_vault_button#1/Count"), "1");

    const Vector2 card = driver.Reach("Humanity/wall_vault_button");
    driver.FingerDown(card);
    // The finger stays down through both moves. Going 300 pixels up brings the wall into the fort,
    // and coming back to the card before lifting must return it to storage.
    driver.FingerTo(card + Vector2(0, 300), 5);
    EXPECT_TRUE(Driver::TryFind("Humanity/wall_fort_building"));
    driver.FingerTo(card, 5);
    driver.FingerUp();
    EXPECT_FALSE(Driver::TryFind("Humanity/wall_fort_building")) << "dropped on the strip";

    Tap("Humanity/wall_vault_button");
    Tap("Humanity/wall_vault_button#1");
    Tap("FortHud/Ok");
    EXPECT_FALSE(Owned("a").placed) << "the second card put the first back";
    EXPECT_TRUE(Owned("c").placed);

    TapGround(Tower);
    // The strip is still open at the bottom of the screen, so pulling the tower straight down to y
    // 40 drops it there and stores it without the Store button.
    driver.Drag(OnScreen(Tower), {OnScreen(Tower).x, 40}, 30);
    Settle();
    EXPECT_FALSE(Owned("tower").placed);
    EXPECT_TRUE(Driver::TryFind("FortBuildings/Humanity/gun_tower_vault_button"));
}

TEST_F(FortEditing, TheCameraStaysWhereItIsWhenABuildingIsSelected) {
    const Vector2 right(-33, 3);  // Its turning grip lies under the selection's panel.
    buildings.push_back(Building("right", "Humanity/mortar_pit", right));
    EnterFort();
    const Vector3 looked = Services::CameraController().GetWorldPositionInScreenCenter();
    TapGround(right);
    // A full second, so that a camera that glides towards the selection has time to show it.
    Play(1);
    // Without a selection the comparison below would pass and prove nothing, so the test stops
    // here.
    ASSERT_TRUE(Fort().IsBuildingSelected().Value());
    EXPECT_EQ(Services::CameraController().GetWorldPositionInScreenCenter(), looked);
}

TEST_F(FortEditing, ABuildingEntersUnderTheMiddleOfTheScreenThoughAnotherStandsThere) {
    const Vector2 middle(-46, 0);  // Where the camera looks at first.
    buildings.push_back(Building("middle", "Humanity/sniper_tower", middle));
    buildings.push_back(Building("stored", "Humanity/mine"));
    EnterFort();
    // A new building may overlap another while it is pending; only Ok asks for a valid spot. The
    // ASSERT returns from this lambda alone, so the test itself goes on after a failure.
    const auto entersInTheMiddle = [this, middle](std::string_view card) {
        SCOPED_TRACE(card);
        Tap(card);
        ASSERT_TRUE(Fort().IsMovingBuilding().Value());
        EXPECT_THAT(GroundOf(Fort().GetCurrentFortData().buildings.back()), IsNear(middle));
        // Takes the building out again, so that the next card starts with nothing pending.
        Tap("FortHud/Cancel");
    };
    Tap("FortHud/Build");
    entersInTheMiddle("FortBuildings/Humanity/wall");
    Tap("FortBuildings/Close");
    Tap("FortHud/Storage");
    entersInTheMiddle("Humanity/mine_vault_button");
}

TEST_F(FortEditing, LeavingTheEditorTakesBackWhatWasNotConfirmed) {
    buildings.push_back(Building("stored", "Humanity/mine"));
    EnterFort();
    // The back key closes the strip first, if it is open.
    const auto leave = [this] {
        // Two presses are enough: one for an open strip and one for the editor. The loop ends
        // early at the main menu, so no extra press reaches that window. The editor is then opened
        // again, because the tests look at what it shows on return.
        for (int press = 0; press < 2 && TopWindow() != "MainMenu"; ++press) {
            driver.Press(Key::Back);
            Settle();
        }
        EXPECT_EQ(TopWindow(), "MainMenu");
        OpenEditor();
    };

    Tap("FortHud/Build");
    Tap("FortBuildings/Humanity/wall");
    leave();
    EXPECT_FALSE(Driver::TryFind("Humanity/wall_fort_building")) << "the wall was never bought";
    // Three are the headquarters, the tower and the stored mine; the wall that was not paid for
    // must not be among them.
    EXPECT_THAT(Fort().GetCurrentFortData().buildings, SizeIs(3));

    Tap("FortHud/Storage");
    Tap("Humanity/mine_vault_button");
    leave();
    EXPECT_FALSE(Driver::TryFind("Humanity/mine_fort_building"));
    EXPECT_THAT(Fort().GetBuildingsInStorage(), SizeIs(1));

    TapGround(Tower);
    Move(Tower, FreeSpot);
    leave();
    EXPECT_THAT(SpotOf("Humanity/gun_tower"), IsNear(Tower));
}

TEST_F(FortEditing, ACardGoesWithAFingerThatLeavesTheStripAndTheStripWithOneThatRunsAlongIt) {
    // More cards than the strip can show.
    for (const char* kind : {"wall", "sandbags", "mine", "sniper_tower", "barracks"}) {
        // Each level gets its own card, so five kinds at two levels make ten cards.
        for (const uint32_t level : {0, 1}) {
            buildings.push_back(Building(Format("{0}{1}", kind, level), Format("Humanity/{0}", kind), {}, level));
        }
    }
    EnterFort();
    Tap("FortHud/Storage");
    const Vector2 card = driver.Reach("Humanity/wall_vault_button");
    driver.FingerDown(card);
    // 200 pixels along the strip and only 10 up counts as scrolling, so no building may appear.
    driver.FingerTo(card + Vector2(-200, 10), 5);
    EXPECT_FALSE(Driver::TryFind("Humanity/wall_fort_building"));
    driver.FingerUp();
    Settle();

    // It sets off along the strip, and then turns up towards the fort.
    const Vector2 again = driver.Reach("Humanity/wall_vault_button");
    driver.FingerDown(again);
    // The first 16 by 2 pixels look like a scroll. The next move ends 250 up, and the card must
    // still come out, so the choice between scrolling and carrying is not final at the start.
    driver.FingerTo(again + Vector2(16, 2), 1);
    driver.FingerTo(again + Vector2(60, 250), 6);
    EXPECT_TRUE(Driver::TryFind("Humanity/wall_fort_building"));
    driver.FingerUp();
    Settle();
    EXPECT_TRUE(Fort().IsMovingBuilding().Value());
}

TEST_F(FortEditing, ACardOnAStripWithNothingToScrollGoesWithAFingerThatRunsAlongIt) {
    buildings.push_back(Building("stored", "Humanity/mine"));
    EnterFort();
    Tap("FortHud/Storage");
    const Vector2 card = driver.Reach("Humanity/mine_vault_button");
    driver.FingerDown(card);
    // The move is mostly sideways, 200 against 80, which on a full strip would suggest scrolling.
    // With a single card there is nothing to scroll, so the finger takes the card.
    driver.FingerTo(card + Vector2(200, 80), 5);
    EXPECT_TRUE(Driver::TryFind("Humanity/mine_fort_building"));
    driver.FingerUp();
}

TEST_F(FortEditing, TheStripTurnsToTheOtherKindOfCardsWhileShown) {
    buildings.push_back(Building("a", "Humanity/wall"));
    EnterFort();
    Tap("FortHud/Storage");
    // Called while the storage cards are shown and without closing the strip, so the same window
    // has to swap its title and its cards.
    Services::MetaUI().ShowFortShop();
    Settle();
    EXPECT_EQ(driver.TextOf("FortBuildings/Title"), "Buildings");
    EXPECT_TRUE(Driver::TryFind("FortBuildings/Humanity/gun_tower"));
    EXPECT_FALSE(Driver::TryFind("Humanity/wall_vault_button"));

    Services::MetaUI().ShowFortVault();
    Settle();
    EXPECT_EQ(driver.TextOf("FortBuildings/Title"), "Storage");
    EXPECT_FALSE(Driver::TryFind("FortBuildings/Humanity/gun_tower"));
    Tap("Humanity/wall_vault_button");
    Tap("FortHud/Ok");
    EXPECT_TRUE(Owned("a").placed);
}

TEST_F(FortEditing, ACardIsDeadWithoutTheGoldOrThePoints) {
    gold = 300;
    for (int index = 0; index < 4; ++index) {
        // Puts the four at x -58, -52, -46 and -40. They use up points and also reach the number
        // of barracks allowed, which removes that card from the shop.
        buildings.push_back(Building(ToText(index), "Humanity/barracks", Vector2(-58 + 6 * index, 12)));
    }
    buildings.push_back(Building("stored", "Humanity/mortar_pit"));
    buildings.push_back(Building("bags", "Humanity/sandbags", Vector2(-36, 0)));
    EnterFort();
    const std::vector<FortBuildingData> before = AllOwned();
    // 92 of 100 points are used, so a card that needs more than 8 is marked as too big.
    EXPECT_EQ(driver.TextOf("FortHud/Used") + "/" + driver.TextOf("FortHud/Income"), "92/100");

    Tap("FortHud/Storage");
    EXPECT_TRUE(Driver::TryFind("Humanity/mortar_pit_vault_button/TooBig"));
    Tap("Humanity/mortar_pit_vault_button");
    Tap("FortBuildings/Close");
    Tap("FortHud/Build");
    EXPECT_FALSE(Driver::TryFind("FortBuildings/Humanity/barracks")) << "the fort has all that it may";
    EXPECT_TRUE(Driver::TryFind("FortBuildings/Humanity/gun_tower/TooBig"));
    DragCard("FortBuildings/Humanity/gun_tower", FreeSpot);
    // Covers the tap on the stored mortar pit as well as the drag from the shop: neither may leave
    // a building selected.
    EXPECT_FALSE(Fort().IsBuildingSelected().Value());
    EXPECT_EQ(Gold(), gold);

    server->EditProfile([](auto& profile) {
        for (auto& item : *profile.mutable_items()) item.set_count(0);
    });
    // The edit is made on the server, so the cards are opened again only after the game has seen
    // the change.
    driver.WaitUntil([] { return Gold() == 0; });
    Tap("FortBuildings/Close");
    Tap("FortHud/Build");
    // The wall fits the points and its button is still locked, which shows that gold alone blocks
    // it here.
    EXPECT_TRUE(Driver::TryFind("FortBuildings/Humanity/wall/Fits"));
    EXPECT_FALSE(driver.Get<UI::BuyButton>("Humanity/wall_building_shop_button").IsUnlocked());
    Tap("FortBuildings/Humanity/wall");
    EXPECT_FALSE(Fort().IsBuildingSelected().Value());
    EXPECT_EQ(AllOwned(), before);
    EXPECT_EQ(Fort().GetCurrentFortData().buildings, before);
}

TEST_F(FortEditing, ARefusalChangesNothing) {
    EnterFort();
    const std::vector<FortBuildingData> before = AllOwned();
    // The refusal has to be set just before the tap, as it applies to the next request. Buttons
    // differ in the message they log, so either of the two satisfies the check.
    const auto refuse = [this](std::string_view button) {
        server->RefuseNextRequest();
        Tap(button);
        EXPECT_GE(log.Take("typed answer in response is null") + log.Take("Cannot stash building!"), 1) << button;
    };

    TapGround(Tower);
    Move(Tower, FreeSpot);
    refuse("FortHud/Ok");
    EXPECT_THAT(SpotOf("Humanity/gun_tower"), IsNear(Tower));
    Tap("FortHud/Cancel");
    TapGround(Tower);
    refuse("FortHud/Store");
    Tap("FortHud/Upgrade");
    refuse("BuildingInfoWindow/Buy");
    Tap("BuildingInfoWindow/Back");

    Tap("FortHud/Build");
    DragCard("FortBuildings/Humanity/wall", FreeSpot);
    refuse("FortHud/Ok");
    // A refused move puts the tower back, but a new building stays in hand, and Cancel is needed
    // to drop it.
    EXPECT_TRUE(Fort().IsMovingBuilding().Value()) << "the player may try again";
    Tap("FortHud/Cancel");
    EXPECT_EQ(AllOwned(), before);
    EXPECT_EQ(Fort().GetCurrentFortData().buildings, before);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(FortEditing, ABuildingIsPaidForOnceAndStoredWhenItsSpotIsRefused) {
    EnterFort();
    // Runs when the purchase has gone through, so the request refused is the one after it, which
    // places the building.
    Services::ProfileManager().Buildings().OnBuildingPurchased.Add(this, [this] { server->RefuseNextRequest(); });
    Fort().DeferredPurchaseBuilding(LinkToUnit("Humanity/mine"));
    // The second order replaces the first before anything is paid. With the wall alone bought, the
    // fort has three buildings and 40 gold is gone.
    Fort().DeferredPurchaseBuilding(LinkToUnit("Humanity/wall"));
    Settle();
    Fort().ProcessCommand(BuildingMetaCommand::Ok);
    // Sent with no frame in between, like a double tap. It must not pay for a second wall.
    Fort().ProcessCommand(BuildingMetaCommand::Ok);
    Settle();
    EXPECT_GE(log.Take("typed answer in response is null"), 1);
    EXPECT_EQ(Gold(), gold - 40);
    EXPECT_THAT(Fort().GetCurrentFortData().buildings, SizeIs(3));
    EXPECT_FALSE(Driver::TryFind("Humanity/wall_fort_building"));

    Tap("FortHud/Storage");
    Tap("Humanity/wall_vault_button");
    Tap("FortHud/Ok");
    EXPECT_TRUE(AllOwned().back().placed);
    // The wall was paid for already, so placing it from storage costs nothing.
    EXPECT_EQ(Gold(), gold - 40);
}

TEST_F(FortEditing, ItSurvivesWhatItDidNotAskFor) {
    buildings.push_back(Building("stored", "Humanity/wall"));
    EnterFort();
    // Raises every building, the headquarters too, which is why the build zone is checked as well
    // as the tower. The stored wall is updated but must not appear in the fort.
    server->EditProfile([](auto& profile) {
        for (auto& building : *profile.mutable_buildings()) building.set_level(1);
    });
    driver.WaitUntil([] { return Owned("stored").level == 1; });
    EXPECT_FALSE(Driver::TryFind("Humanity/wall_fort_building"));
    EXPECT_EQ(Fort().GetBuildZone().width, 34);
    TapGround(Tower);
    EXPECT_EQ(driver.TextOf("Selection/Level"), "1");

    Fort().DeferredPlacementBuilding("nothing");
    EXPECT_EQ(log.Take("wrong instance id"), 1);

    // Has to come before LoadFort, which logs the unknown kind.
    log.Allow("no_such_building");
    // This fort has an unknown kind and no headquarters, and it is loaded while the tower is
    // selected. The unknown building is skipped, the selection is dropped and the tower is kept.
    Fort().LoadFort({.buildings = {Building("odd", "no_such_building", FreeSpot), Owned("tower")}});
    Settle();
    EXPECT_THAT(Fort().GetAvailableCommands(), IsEmpty());
    EXPECT_FALSE(Driver::TryFind("FortHud/Selection"));
    EXPECT_THAT(Fort().GrabPlacedBuildings(), ElementsAre(Owned("tower")));
    EXPECT_FALSE(Driver::TryFind("Units/storage")) << "it goes with its headquarters";
}

TEST_F(FortEditing, TheOfflineEditorAsksNobody) {
    EnterFort();
    const std::vector<FortBuildingData> before = AllOwned();
    // The cast is to a reference, so a component of another type throws and fails the test.
    auto& editor = dynamic_cast<IFortManager&>(
        *SceneObject::Create("Editor")->AddComponent(FindComponentType("CheatFortManager")));
    // Empties the first editor before the second one loads its fort. What the player owns must not
    // change, as the last check confirms.
    Fort().LoadFort({});
    editor.Init();
    editor.LoadFort({.buildings = {Owned("hq"), Building("camp", "Humanity/barracks", FreeSpot)}});
    EXPECT_THAT(editor.GrabPlacedBuildings().back().units, SizeIs(1));

    editor.DeferredPurchaseBuilding(LinkToUnit("Humanity/wall"));
    editor.ProcessCommand(BuildingMetaCommand::Ok);
    EXPECT_THAT(editor.GrabPlacedBuildings(), SizeIs(3));
    editor.RemoveAllBuildings();
    // Removing all buildings spares the headquarters.
    EXPECT_THAT(editor.GrabPlacedBuildings(), ElementsAre(Owned("hq")));
    Settle();
    EXPECT_EQ(AllOwned(), before);
}

TEST_F(FortShots, TheEditorWithItsCardsAndGrips) {
    buildings = {Building("hq", "Humanity/headquarters", Headquarters, 2),
                 Building("tower", "Humanity/gun_tower", Tower, 1),
                 Building("second", "Humanity/gun_tower", Vector2(-44, -7)),
                 Building("sniper", "Humanity/sniper_tower", Vector2(-52, -8)),
                 Building("camp", "Humanity/barracks", Vector2(-57, 10), 1),
                 Building("wall", "Humanity/wall", Vector2(-38, 4)),
                 Building("bags", "Humanity/sandbags", Vector2(-38, -2)),
                 Building("mine", "Humanity/mine", Vector2(-33, 1)),
                 Building("arc", "Humanity/arc_tower"),
                 Building("spare", "Humanity/wall")};
    // Index 4 is the camp, so a change in the order of the list above has to be followed here.
    buildings[4].units = {LinkToUnit("Humanity/rifleman"), LinkToUnit("Humanity/tank")};
    gold = 350;
    EnterFort();
    Shoot("FortHud");
    TapGround(Tower);
    Shoot("FortSelected");
    // The spot is 4 m from the second gun tower at (-44, -7), too near for its kind. The picture
    // is taken before Ok, while the refused spot is still shown.
    Move(Tower, {-44, -3});
    Shoot("FortRefusedSpot");
    Tap("FortHud/Cancel");
    Tap("FortHud/Build");
    Shoot("FortBuildings");
    Tap("FortBuildings/Close");
    Tap("FortHud/Storage");
    // Selects the camp with the strip open, so that one picture holds both.
    TapGround({-57, 10});
    Shoot("FortStorage");
}

}  // namespace

}  // namespace Vorlen::Testing
