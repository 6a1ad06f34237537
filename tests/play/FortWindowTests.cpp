/*
 * Plays through the fort's screens by tapping, then compares what is on show with what the profile
 * and the fort hold. A test that changes the starting buildings or the profile does so before
 * EnterFort, which comes ahead of the first tap. Later steps build on earlier ones: gold spent,
 * squads assigned and windows left open carry over to the next block, so moving a step changes
 * what the following checks see.
 */
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/FortTest.h"
#include "ui/Windows/Fort/FortStatisticsPanel.h"

namespace Vorlen::Testing {

namespace {

using testing::Contains;
using testing::ElementsAre;

using FortWindowShots = FortTest;
using FortWindows = FortTest;

TEST_F(FortWindowShots, ABuildingIsUpgradedUntilSomethingStandsInTheWay) {
    buildings[0].level = 1;
    // At level 9 this building has nothing left to buy, which the last block relies on when it
    // expects neither Change nor Buy.
    buildings.push_back(Building("best", "Humanity/sniper_tower", FreeSpot, 9));
    prepare = [](auto& profile) { profile.mutable_level_info()->set_level(1); };
    EnterFort();

    TapGround(Headquarters);
    EXPECT_FALSE(Driver::TryFind("FortHud/Store"));
    Tap("FortHud/Upgrade");
    EXPECT_TRUE(Driver::TryFind("Unlocked/Building"));
    Shoot("BuildingInfoWindow");
    Tap("BuildingInfoWindow/Back");
    EXPECT_FALSE(Fort().IsBuildingSelected().Value());

    TapGround(Tower);
    Tap("FortHud/Upgrade");
    EXPECT_FALSE(Driver::TryFind("Unlocked"));
    Tap("BuildingInfoWindow/Buy");
    // The window stays open after a purchase and offers the next stage. Two taps take the tower
    // from level 0 to 2 for 150 + 300 = 450 gold, and the third stage is held back until the
    // headquarters reaches level 2.
    Tap("BuildingInfoWindow/Buy");
    EXPECT_EQ(Owned("tower").level, 2);
    EXPECT_EQ(Gold(), gold - 150 - 300);
    EXPECT_THAT(driver.TextsOf("Requirements/Requirement"), ElementsAre("Headquarters", "Level 2"));
    EXPECT_FALSE(Driver::TryFind("BuildingInfoWindow/Buy"));
    Shoot("BuildingInfoWindowBlocked");
    Tap("BuildingInfoWindow/Okay");

    // Below the highest level but with no stage to buy, nothing of the building before stays on show.
    Services::MetaUI().ShowUpgradeBuildingWindow(Building("chief", "Humanity/warlord", FreeSpot));
    Settle();
    EXPECT_FALSE(Driver::TryFind("BuildingInfoWindow/Change"));
    EXPECT_FALSE(Driver::TryFind("BuildingInfoWindow/Buy"));
    Tap("BuildingInfoWindow/Okay");

    TapGround(FreeSpot);
    Tap("FortHud/Details");
    EXPECT_FALSE(Driver::TryFind("BuildingInfoWindow/Change"));
    EXPECT_FALSE(Driver::TryFind("BuildingInfoWindow/Buy"));
    Shoot("BuildingInfoWindowHighest");
}

TEST_F(FortWindowShots, ABarrackIsFilledAndKeepsOneSquad) {
    buildings.push_back(Building("camp", "Humanity/barracks", FreeSpot, 1));
    EnterFort();
    // An emptied slot keeps its place in the list of units under this link, so the list stays two
    // long.
    const LinkToUnit none("null");
    // Relies on the collection showing units in the order of GetAvailableUnitsForBarrack: the
    // index of the tapped card also finds the link that the slot should now hold.
    const auto pick = [this](int slot, int unit) {
        Tap(Format("Slots/Slot#{0}", slot));
        Tap(Format("Collection/Unit#{0}", unit));
        return Fort().GetAvailableUnitsForBarrack().at(unit).linkToUnit;
    };

    TapGround(FreeSpot);
    Tap("FortHud/Manage");
    Tap("Slots/Slot#2");
    EXPECT_FALSE(Driver::TryFind("Collection")) << "the slot is locked";
    EXPECT_EQ(driver.TextOf("Slots/Slot#2/Opens"), "Opens at level 4");
    // Slot 0 takes unit 1 and slot 1 takes unit 0, so a list saved in the collection's order
    // instead of the slots' order would fail the check.
    const LinkToUnit first = pick(0, 1);
    const LinkToUnit second = pick(1, 0);
    Tap("SelectBarrackUnits/Confirm");
    EXPECT_THAT(Owned("camp").units, ElementsAre(first, second));

    Tap("FortHud/Manage");
    Tap("Slots/Slot#1");
    const Texture screen = Shoot("SelectBarrackUnits");
    // Down both sides of a card, where a locked slot shows only its background.
    const auto sides = [this, &screen](std::string_view card) {
        // Samples six points, left then right at each of three heights, so spot 3 is the right
        // side at half height. On a card 100 pixels wide starting at x = 0 the columns are 6 and
        // 93, each six pixels in from its edge.
        const Rect rect = RectTransform::Of(driver.Find(card)).ScreenRect();
        std::vector<Color> colors;
        for (const float height : {0.4f, 0.5f, 0.6f}) {
            for (const float x : {rect.x + 6, rect.x + rect.width - 7}) {
                colors.push_back(screen.GetPixel(int(x), int(rect.y + rect.height * height)));
            }
        }
        return colors;
    };
    const std::vector<Color> background = sides("Slots/Slot#2");
    for (int unit = 0; unit < 4; ++unit) {
        const std::vector<Color> seen = sides(Format("Collection/Unit#{0}", unit));
        for (size_t spot = 0; spot < seen.size(); ++spot) {
            // Compares red, green and blue as a distance and leaves alpha out; up to 0.05 passes
            // as the same background.
            EXPECT_NEAR(glm::distance(Vector3(seen[spot].r, seen[spot].g, seen[spot].b),
                                      Vector3(background[spot].r, background[spot].g, background[spot].b)),
                        0, 0.05f)
                << "the picture of unit " << unit << " runs over the card's edge at " << spot;
        }
    }
    Tap("Collection/Clear");
    Tap("Slots/Slot#1");
    EXPECT_TRUE(Driver::TryFind("Collection")) << "a cleared slot opens again at the first tap";
    Tap("Slots/Slot#0");
    // Slot 1 is already empty, so this tries to clear the last squad. After Back the clearing of
    // slot 1 is kept, while slot 0 still has its unit.
    Tap("Collection/Clear");
    driver.Press(Key::Back);
    Settle();
    EXPECT_THAT(Owned("camp").units, ElementsAre(first, none));
    EXPECT_TRUE(Driver::TryFind("Selection/Garrison/Slot"));
    EXPECT_FALSE(Driver::TryFind("Selection/Garrison/Slot#1")) << "an empty slot shows nothing";

    Tap("FortHud/Manage");
    pick(0, 2);
    // Has to come before Confirm, whose request is the one to be refused. The new pick for slot 0
    // must then be dropped and the fort must keep the earlier squads.
    server->RefuseNextRequest();
    Tap("SelectBarrackUnits/Confirm");
    EXPECT_EQ(log.Take("Cannot assign units! "), 1);
    log.Take("efused");
    EXPECT_THAT(Fort().GrabPlacedBuildings().back().units, ElementsAre(first, none));
}

TEST_F(FortWindowShots, DuplicatesAreClaimedAndGrowAgain) {
    EnterFort();
    // Returns a fresh copy at each call, so the waits and checks below see the profile as it is at
    // that moment.
    const auto stock = [] { return Services::ProfileManager().Buildings().GetDuplicatesProductionData(); };
    const Vector3 crystal = driver.Find("storage/Storage").Position();
    // The ground has two coordinates, so the crystal's height is left out.
    TapGround({crystal.x, crystal.z});
    Play(40);
    EXPECT_EQ(driver.TextOf("Capacity/Used") + driver.TextOf("Capacity/Total"), "4/12");
    Shoot("DuplicatesProduction");

    Tap("DuplicatesProduction/Claim");
    EXPECT_TRUE(Driver::TryFind("Cards/Empty"));
    clock.Advance(120);
    driver.WaitUntilGone("Cards/Empty");

    Tap("DuplicatesProduction/Extend");
    Shoot("DuplicatesProductionExtend");
    Tap("Popup/Buy");
    // One purchase raises the storage from 12 to 18. The popup stays open and already describes
    // the following step, from 18 to 26.
    EXPECT_EQ(stock().storageCapacity, 18);
    EXPECT_EQ(driver.TextOf("Popup/Words"), "The crystal will hold 26 cards instead of 18.");
    Tap("Popup/Close");

    const uint64_t far = Services::ServerAPIClient().ServerTime().Value() + 1000;
    server->EditProfile(
        [far](auto& profile) { profile.mutable_duplicates_production_info()->set_next_drop_time(far); });
    // The edit is made on the server, so the test waits for it to reach the client before it looks
    // at the timer.
    driver.WaitUntil([&] { return stock().nextDropTime == far; });
    Play(2);
    EXPECT_EQ(driver.Get<Image>("Timer/Progress").FillAmount(), 0);

    // A stock as large as the storage stops the timer, whatever the time.
    server->EditProfile([](auto& profile) {
        auto& info = *profile.mutable_duplicates_production_info();
        uint32_t total = 0;
        // Adds up cards, not drops: drops of 3 and 1 cards would give a capacity of 4, exactly
        // full.
        for (const auto& drop : info.drop_items()) total += drop.unit_card().count();
        info.set_current_storage_capacity(total);
        info.set_next_drop_time(0);
    });
    driver.Find("Timer/Full");
    EXPECT_FALSE(Driver::TryFind("Timer/Growing"));
    Play(2);
    EXPECT_EQ(driver.Get<Image>("Timer/Progress").FillAmount(), 1);
}

TEST_F(FortWindows, TheFortIsTestedInABattleThatLeavesItAsItWas) {
    EnterFort();
    // Taken before the battle and compared afterwards with both the profile's buildings and the
    // fort's current data, as either could be changed alone.
    const std::vector<FortBuildingData> before = AllOwned();
    Tap("FortHud/Test");
    Tap("BattlePrepare/Fight");
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Battle; }, "the battle");
    BattlePlayer(driver).PlayToEnd();
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    Settle();
    EXPECT_EQ(AllOwned(), before);
    EXPECT_EQ(Fort().GetCurrentFortData().buildings, before);
}

TEST_F(FortWindows, StatisticsAddUpTheBuildingsOfAType) {
    EnterFort();
    // The panel is cloned straight from its template under the fort's HUD, so the fort must be
    // entered first.
    SceneObject* made = Resources::Load<Template>("UI/Fort/Statistics")->Root().Clone(&driver.Find("FortHud"));
    auto& panel = *made->GetComponent<UI::FortStatisticsPanel>();
    // Joins the three counts without a separator: 2 + 1 towers, nothing on the second line and 4
    // barracks read as "304".
    const auto counts = [&] {
        std::string all;
        for (int line = 0; line < 3; ++line) all += driver.TextOf(Format("Statistics/Line#{0}/Count", line));
        return all;
    };

    panel.SetUp({{LinkToUnit("Humanity/gun_tower"), 2},
                 {LinkToUnit("Humanity/arc_tower"), 1},
                 {LinkToUnit("Humanity/barracks"), 4}});
    EXPECT_EQ(counts(), "304");
    panel.SetUp("starter");
    EXPECT_EQ(counts(), "100");
    // The message must be allowed before the call that logs it. An unknown name leaves no lines,
    // not even those of the fort shown before.
    log.Allow("nowhere");
    panel.SetUp("nowhere");
    EXPECT_FALSE(Driver::TryFind("Statistics/Line"));
}

}  // namespace

}  // namespace Vorlen::Testing
