#include <gmock/gmock.h>

#include "core/Interfaces/IMetaUI.h"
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
        server.options.onNewPlayer = [](auto& profile) {
            auto& sniper = *profile.add_units();
            sniper.set_config_id("sniper");
            sniper.set_cards(2);
        };
        StartGame();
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
    driver.Tap("unit_slot_rifleman/Plate");
    driver.Tap("UnitSelection/Showcase/Next");
    Play(1);
    Shoot("UnitSelection");
    driver.Tap("UnitSelection/Select");

    driver.Tap("unit_slot_sniper/Plate");
    driver.Tap("About/LevelUp");
    driver.Tap("LevelPanel/Buy");
    Settle();
    driver.Press(Key::Back);

    driver.Tap("empty_ability_slot_1");
    Shoot("AbilitySelection");
    driver.Tap("ability_selection_slot_0");
    EXPECT_EQ(driver.TextOf("unit_slot_sniper/Level"), "2");
    Play(1);
    Shoot("BattlePrepare");

    driver.Tap("BattlePrepare/Fight");
    const BattleDeck deck = BattlePlayer(driver).Surrender().startData.playerData.battleDeck;
    EXPECT_THAT(deck.units, AllOf(Contains(LinkToUnit("sniper")), Not(Contains(LinkToUnit("rifleman")))));
    EXPECT_THAT(deck.skills, Contains(LinkToCard("artillery")));
}

TEST_F(Prepare, ASlotThatDoesNotExistIsRefusedAndLeavesNoCoverUp) {
    const auto choice = Services::MetaUI().ShowUnitSelectionWindow({}, 0, false, 4);
    driver.Reach("BattlePrepare/Fight");
    Settle();
    driver.Reach("BattlePrepare/Fight");
    EXPECT_TRUE(choice.IsRejected());
}

}  // namespace
}  // namespace Vorlen::Testing
