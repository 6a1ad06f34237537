/*
 * Drives the window in which a player picks units and abilities before a battle, from taps on its
 * slots to the deck that the battle starts with. The fixture shapes the new profile on the server,
 * starts the game and leaves the prepare window open, so a test begins with its first tap. Results
 * are read from the windows, from the preview stage and from the start data of a surrendered
 * battle. The two tests under the alias PrepareShots also take screenshots; the others run under
 * the fixture's own name.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/ITeamPreviewStage.h"
#include "core/Interfaces/IUnitPreviewSlot.h"
#include "engine/render/Renderer.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"

namespace Vorlen::Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

/// A player with a fifth unit, about to test the fort.
class Prepare : public GameTest {
protected:
    Prepare() {
        // The hook has to be set before StartGame, since it shapes the profile that the new player
        // gets.
        server.options.onNewPlayer = [](auto& profile) {
            for (auto& item : *profile.mutable_items()) item.set_count(20'000);
            profile.mutable_level_info()->set_level(6);  // Too high for an upgrade to bring the next.
            for (auto& unit : *profile.mutable_units()) {
                if (unit.config_id() == "Humanity/rifleman") unit.set_level(9);
            }
            auto& sniper = *profile.add_units();
            sniper.set_config_id("Humanity/sniper");
            // No level is set, so the field keeps its protobuf default; one bought level then
            // makes the plate read 2 in the first test.
            sniper.set_cards(2);
        };
        StartGame();
        // Whatever windows the start has put over the main menu are closed one by one, so that the
        // prepare window opens from a known place.
        while (TopWindow() != "MainMenu") {
            driver.Press(Key::Back);
            Settle();
        }
        Services::MetaUI().ShowTryBasePrepareWindow();
        driver.Reach("BattlePrepare/Fight");
    }
};

using PrepareShots = Prepare;

TEST_F(PrepareShots, TheChosenArmyOutlastsALevelUpAndGoesIntoBattle) {
    driver.Tap("unit_slot_Humanity/rifleman/Plate");
    // Next moves the showcase from the rifleman to the sniper, and Select puts the sniper into the
    // slot that was tapped.
    driver.Tap("UnitSelection/Showcase/Next");
    Play(1);
    Shoot("UnitSelection");
    driver.Tap("UnitSelection/Select");

    driver.Tap("unit_slot_Humanity/sniper/Plate");
    driver.Tap("About/LevelUp");
    driver.Tap("LevelPanel/Buy");
    Settle();
    driver.Press(Key::Back);
    Settle();
    EXPECT_FALSE(Driver::TryFind("LevelPanel")) << "the back key takes the panel away first";
    EXPECT_EQ(TopWindow(), "UnitSelection");
    driver.Press(Key::Back);

    driver.Tap("empty_ability_slot_1");
    Shoot("AbilitySelection");
    // A rectangle's y is its lower edge and grows upwards, so the button's top may touch the
    // header's bottom but not pass it.
    EXPECT_LE(RectTransform::Of(driver.Find("AbilitySelection/Close")).ScreenRect().Max().y,
              RectTransform::Of(driver.Find("BattlePrepare/Header")).ScreenRect().y)
        << "the close button keeps clear of the counters in the header";
    driver.Tap("ability_selection_slot_0");
    EXPECT_EQ(driver.TextOf("unit_slot_Humanity/sniper/Level"), "2");
    Play(1);
    Shoot("BattlePrepare");

    driver.Tap("BattlePrepare/Fight");
    // The deck is taken from the start data of the battle itself, so the checks cover what was
    // handed over and not what the window displays.
    const BattleDeck deck = BattlePlayer(driver).Surrender().startData.playerData.battleDeck;
    EXPECT_THAT(deck.units,
                AllOf(Contains(LinkToUnit("Humanity/sniper")), Not(Contains(LinkToUnit("Humanity/rifleman")))));
    EXPECT_THAT(deck.skills, Contains(LinkToCard("artillery")));
}

/// The slots of the stage, the hero's and the four units', whose pedestal or model is drawn.
int SlotsOnShow() {
    ITeamPreviewStage& stage = Services::MetaUI().ShowTeamPreviewStage();
    std::vector<IUnitPreviewSlot*> slots{&stage.GetGorlassSlot()};
    for (int index = 0; index < 4; ++index) slots.push_back(stage.GetUnitSlot(index));
    // A slot counts once however many renderers it has, and one enabled renderer on an active
    // object is enough. The cast to a reference throws std::bad_cast if a slot is not a Component,
    // so such a slot cannot pass for a hidden one.
    return static_cast<int>(std::ranges::count_if(slots, [](const IUnitPreviewSlot* slot) {
        return std::ranges::any_of(
            dynamic_cast<const Component&>(*slot).GetObject().GetComponentsInChildren<Renderer>(),
            &Component::IsActiveAndEnabled);
    }));
}

TEST_F(PrepareShots, AUnitToSwapStandsAloneOnTheStageUntilTheTeamIsBack) {
    EXPECT_EQ(SlotsOnShow(), 5);
    driver.Tap("unit_slot_Humanity/rifleman/Plate");
    Settle();
    EXPECT_EQ(SlotsOnShow(), 1) << "the slots beside it are not seen on a wide screen";
    Shoot("UnitSelectionAlone");

    driver.Press(Key::Back);
    driver.Reach("BattlePrepare/Fight");
    Settle();
    EXPECT_EQ(SlotsOnShow(), 5);
}

TEST_F(Prepare, ThePlatesStayUnderThePedestalsWhenAnAbilityIsChosen) {
    const auto plates = [this] {
        // Hidden slots are left out, so the comparison also fails if the number or the order of
        // the visible slots changes.
        std::vector<Vector2> centres;
        for (const SceneObject* slot : driver.Find("BattlePrepare/Units").Children()) {
            if (slot->ActiveSelf()) centres.push_back(RectTransform::Of(*slot->Find("Plate")).ScreenRect().Center());
        }
        return centres;
    };
    Settle();
    const std::vector<Vector2> underThePedestals = plates();
    driver.Tap("empty_ability_slot_1");
    driver.Tap("ability_selection_slot_0");
    Settle();
    EXPECT_EQ(plates(), underThePedestals) << "after a choice";
    driver.Tap("empty_ability_slot_2");
    driver.Tap("AbilitySelection/Close");
    Settle();
    EXPECT_EQ(plates(), underThePedestals) << "after the dialog is closed";
}

TEST_F(Prepare, APromotedUnitKeepsItsSlotAndIsNotPresented) {
    driver.Tap("unit_slot_Humanity/rifleman/Plate");
    driver.Tap("About/Promote");
    driver.Tap("TierPanel/Buy");
    Settle();
    EXPECT_EQ(TopWindow(), "UnitSelection");
    EXPECT_EQ(driver.TextOf("UnitSelection/UnitName"), "Veterans");

    driver.Press(Key::Back);
    driver.Tap("BattlePrepare/Fight");
    const BattleDeck deck = BattlePlayer(driver).Surrender().startData.playerData.battleDeck;
    EXPECT_THAT(deck.units, AllOf(Contains(LinkToUnit("Humanity/rifleman_veteran")),
                                  Not(Contains(LinkToUnit("Humanity/rifleman")))));
}

TEST_F(Prepare, TheLadderSharesTheUnitsOfOtherBattlesButKeepsItsOwnAbilities) {
    driver.Tap("unit_slot_Humanity/rifleman/Plate");
    driver.Tap("UnitSelection/Showcase/Next");
    driver.Tap("UnitSelection/Select");
    driver.Tap("empty_ability_slot_1");
    driver.Tap("ability_selection_slot_0");
    driver.Reach("ability_slot_artillery");
    driver.Press(Key::Back);

    for (const char* button : {"MainMenu/Arena", "ArenaWindow/FindOpponent", "EnemySelection/Opponent#0/Fight"})
        driver.Tap(button);
    driver.Reach("unit_slot_Humanity/sniper/Plate");
    // The ladder's window shows artillery as well, so its slot has to be emptied here for the two
    // sets of abilities to differ; the last line then finds artillery still in place for the other
    // battle.
    driver.Tap("ability_slot_artillery");
    driver.Tap("AbilitySelection/Empty");
    driver.Reach("empty_ability_slot_1");
    driver.Press(Key::Back);
    driver.Reach("EnemySelection/Opponent#0/Fight");

    Services::MetaUI().ShowTryBasePrepareWindow();
    driver.Reach("ability_slot_artillery");
}

TEST_F(Prepare, ASlotThatDoesNotExistIsRefusedAndLeavesNoCoverUp) {
    // Unit slots are numbered 0 to 3, as in SlotsOnShow, so 4 is the first number past them.
    const auto choice = Services::MetaUI().ShowUnitSelectionWindow({}, 0, false, 4);
    driver.Reach("BattlePrepare/Fight");
    Settle();
    // A second look after everything has settled catches a cover that appears late.
    driver.Reach("BattlePrepare/Fight");
    EXPECT_TRUE(choice.IsRejected());
}

}  // namespace
}  // namespace Vorlen::Testing
