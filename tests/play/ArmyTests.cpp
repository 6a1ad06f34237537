/*
 * Plays the army windows, from the list of units to a single unit's page, its upgrades and the
 * presentation of new ones, and checks them against the profile. The fixture gives the tests the
 * same player and starts the game, so they begin in the main menu. Units given later are edited
 * into the server's profile, and the client learns of them afterwards, which is why such tests
 * wait before they go on. Promotion figures, squad pages and the team stage are tested by direct
 * calls instead of taps.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Interfaces/ITeamPreviewStage.h"
#include "core/Interfaces/IUnitPreviewSlot.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/GameTest.h"
#include "ui/UI/Stages/TeamPreview.h"
#include "ui/UI/Stages/UnitViewMeta.h"
#include "ui/Windows/Portraits/UnitIcon.h"
#include "ui/Windows/Portraits/UnitSquadInfo.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"

namespace Vorlen::Testing {

namespace {

using Protobuf::Client::Profile;
using testing::Contains;
using testing::Not;

// Sets a unit's level and cards, and adds the unit if the profile lacks it, so that no id appears
// twice. Levels count from zero in the profile and from one on the screen: the buggy given level 2
// reads "Level 3".
void Give(Profile& profile, const std::string& id, uint32_t level, uint32_t cards) {
    auto& units = *profile.mutable_units();
    const auto owned = std::ranges::find(units, id, [](const auto& unit) { return unit.config_id(); });
    auto& unit = owned != units.end() ? *owned : *units.Add();
    unit.set_config_id(id);
    unit.set_level(level);
    unit.set_cards(cards);
}

UnitState StateOf(const std::string& id, uint32_t level = 0) {
    return {LinkToUnit(id), level, 0};
}

/// A player with gold to spend, riflemen one level short of their last, and a tank at its last.
class Army : public GameTest {
protected:
    // The hook has to be in place before StartGame, which brings the new player in. Every item is
    // set to 20,000, the gold among them, which gives the sums in the tests a fixed start.
    Army() {
        server.options.onNewPlayer = [](Profile& profile) {
            for (auto& item : *profile.mutable_items()) item.set_count(20'000);
            profile.mutable_level_info()->set_level(6);  // Too high for an upgrade to bring the next.
            Give(profile, "Humanity/rifleman", 8, 64);
            Give(profile, "Humanity/tank", 9, 0);
            Give(profile, "Humanity/shieldbearer", 9, 0);
            Give(profile, "Humanity/buggy", 2, 1);
        };
        StartGame();
    }

    void OpenUnit(const std::string& id) {
        driver.Tap("MainMenu/Army");
        driver.Tap("UpgradeHub/" + id);
        Settle();
    }

    std::string ShownUnit() { return driver.TextOf("UnitUpgrade/UnitName"); }

    /// The name of the model on the stage, or an empty text.
    std::string Model() {
        const auto* view = world.FindComponent<UI::UnitViewMeta>();
        return view ? view->GetObject().Name() : "";
    }

    static uint32_t Gold() { return Services::ProfileManager().GetResource(LinkToResource("Resource1")).Value(); }
};

using ArmyShots = Army;

TEST_F(ArmyShots, AUnitIsLevelledUpAndPromotedAndIsStillThereAfterARestart) {
    driver.Tap("MainMenu/Army");
    Shoot("UpgradeHub");
    // Only a bar with cards enough for the next level glows.
    EXPECT_TRUE(Driver::TryFind("UpgradeHub/Humanity/rifleman/Cards/Ready"));
    EXPECT_FALSE(Driver::TryFind("UpgradeHub/Humanity/buggy/Cards/Ready"));
    driver.Tap("UpgradeHub/Humanity/rifleman");
    Play(2);
    Shoot("UnitUpgrade");
    EXPECT_THAT(driver.TextsOf("About/Cards"), testing::ElementsAre("64", "/50"));

    driver.Tap("About/LevelUp");
    Shoot("UnitInfoPanelUpgradeLevel");
    EXPECT_THAT(driver.TextsOf("LevelPanel"), Not(Contains("Speed"))) << "a level does not change it";
    driver.Tap("LevelPanel/Buy");
    driver.WaitUntilGone("LevelPanel");
    EXPECT_EQ(driver.TextOf("Rank/Level"), "Level 10");
    EXPECT_EQ(Gold(), 20'000 - 2250);

    driver.Tap("About/Promote");
    Shoot("UnitTierUpgradePanel");
    // Read before buying, as the panel then gives way to the presentation. The same text is
    // expected on the unit's page and, after the restart, in the list.
    const std::string promised = "Level " + driver.TextOf("TierPanel/Levels/Next");
    driver.Tap("TierPanel/Buy");
    driver.Reach("UnitPresentation/Continue");
    Play(0.5);
    Shoot("UnitPresentation");
    EXPECT_EQ(Model(), "rifleman_veteran");

    driver.Tap("UnitPresentation/Continue");
    Settle();
    EXPECT_EQ(ShownUnit(), "Veterans");
    EXPECT_EQ(Model(), "rifleman_veteran");
    EXPECT_EQ(driver.TextOf("Rank/Level"), promised);

    Services::RestartApplication();
    driver.WaitUntilGone("UnitUpgrade");
    EnterMainMenu();
    driver.Tap("MainMenu/Army");
    Settle();
    EXPECT_THAT(driver.TextsOf("UpgradeHub/Humanity/rifleman_veteran"), Contains(promised));
    // A promotion replaces the unit, so its old entry must be gone. The gold is short of both
    // prices and nothing else: 20,000 less 2,250 less 3,000 is 14,750.
    EXPECT_FALSE(Driver::TryFind("UpgradeHub/Humanity/rifleman"));
    EXPECT_EQ(Gold(), 20'000 - 2250 - 3000);
}

TEST_F(Army, PagingWrapsRoundTheOwnedUnitsAndOutlastsAWindowOnTop) {
    // A snapshot from before the sniper joins. The window must keep to the unit it showed, so the
    // last entry of this older list stays the measure after the list has grown.
    const auto owned = Services::ProfileManager().Units().GetAvailableUnits();
    OpenUnit(owned.front().linkToUnit.LinkedObjectId());
    driver.Tap("Showcase/Previous");
    EXPECT_THAT(owned.back().linkToUnit.LinkedObjectId(), testing::EndsWith("/" + Model()));

    // The list grows, and a presentation covers the window.
    server->EditProfile([](Profile& profile) { Give(profile, "Humanity/sniper", 0, 0); });
    driver.WaitUntil([] { return Services::ProfileManager().Units().TryGetPendingUnitPresentation().has_value(); });
    Services::MetaUI().TryShowPendingUnitPresentation();
    driver.Tap("UnitPresentation/Continue");
    Settle();
    EXPECT_THAT(owned.back().linkToUnit.LinkedObjectId(), testing::EndsWith("/" + Model()));

    const SceneObject& model = world.FindComponent<UI::UnitViewMeta>()->GetObject();
    const Quaternion rest = model.LocalRotation();
    driver.Drag({300, 300}, {460, 300});
    EXPECT_NEAR(Rotation::Angle(rest, model.LocalRotation()), 90, 15);

    driver.Tap("UnitUpgrade/Back");
    driver.Tap("UpgradeHub/Humanity/shieldbearer");
    Settle();
    EXPECT_EQ(Model(), "shieldbearer");
    EXPECT_EQ(driver.TextOf("Rank/MaxLevel"), "Max level");
    EXPECT_FALSE(Driver::TryFind("About/LevelUp") || Driver::TryFind("About/Promote"));
}

TEST_F(ArmyShots, AHeroStaysAmongHeroesWhenAUnitIsUnlocked) {
    driver.Tap("MainMenu/Army");
    driver.Tap("Tabs/Tab#1");
    Shoot("UpgradeHubHeroes");
    EXPECT_THAT(driver.TextOf("Humanity/stormcaller/Locked"), testing::HasSubstr("200"));
    EXPECT_FALSE(driver.Get<Button>("UpgradeHub/Humanity/stormcaller").IsInteractable());
    driver.Tap("UpgradeHub/Humanity/warden");
    Play(2);
    Shoot("UnitUpgradeHero");
    // The warden is the only hero owned, and heroes are paged apart from the units, so there is
    // nothing to page to.
    EXPECT_FALSE(driver.Get<Button>("Showcase/Next").IsInteractable());

    server->EditProfile([](Profile& profile) {
        Give(profile, "Humanity/sniper", 0, 0);
        Give(profile, "Humanity/warden", 0, 100);
    });
    driver.WaitUntil([] { return Services::ProfileManager().Units().TryGetPendingUnitPresentation().has_value(); });
    // The tank is presented on request while the sniper still waits its turn. Closing the tank
    // brings the sniper on, and closing that has to lead back to the Warden, not to a unit.
    Services::MetaUI().ShowUnitPresentation(LinkToUnit("Humanity/tank"), {});
    driver.Tap("UnitPresentation/Continue");
    driver.WaitUntil([this] { return Model() == "sniper"; }, "the unit whose turn it still is");
    driver.Tap("UnitPresentation/Continue");
    Settle();
    EXPECT_EQ(ShownUnit(), "Warden");

    driver.Tap("About/LevelUp");
    driver.Tap("LevelPanel/Buy");
    Settle();
    EXPECT_EQ(driver.TextOf("Rank/Level"), "Level 2");
    EXPECT_EQ(Model(), "warden");
}

TEST_F(Army, ALevelThatCannotBePaidOrATierThatIsRefusedChangesNothing) {
    OpenUnit("Humanity/buggy");
    driver.Tap("About/LevelUp");
    // One card is not enough for the next level, so Buy changes nothing, and the panel stays open
    // and has to be closed by its own button.
    driver.Tap("LevelPanel/Buy");
    Settle();
    EXPECT_EQ(driver.TextOf("Rank/Level"), "Level 3");
    driver.Tap("LevelPanel/Close");

    driver.Tap("UnitUpgrade/Back");
    driver.Tap("UpgradeHub/Humanity/tank");
    driver.Tap("About/Promote");
    server->RefuseNextRequest();
    driver.Tap("TierPanel/Buy");
    Settle();
    EXPECT_EQ(Model(), "tank");
    // Covers both attempts: neither the unpaid level nor the refused tier may cost anything.
    EXPECT_EQ(Gold(), 20'000);
}

TEST_F(Army, TheBackKeyLeavesAPanelForALevelOrATierBeforeTheUnit) {
    for (const auto& [unit, button, panel] : {std::tuple("Humanity/buggy", "About/LevelUp", "LevelPanel"),
                                              {"Humanity/tank", "About/Promote", "TierPanel"}}) {
        OpenUnit(unit);
        driver.Tap(button);
        driver.Find(panel);
        driver.Press(Key::Back);
        Settle();
        EXPECT_FALSE(Driver::TryFind(panel)) << panel;
        EXPECT_EQ(TopWindow(), "UnitUpgrade") << panel;
        driver.Press(Key::Back);
        Settle();
        EXPECT_EQ(TopWindow(), "UpgradeHub") << panel;
        // Each round has to end in the main menu, where OpenUnit begins.
        driver.Tap("UpgradeHub/Back");
    }
}

TEST_F(Army, TheMenuPresentsEachNewUnitOnce) {
    driver.Tap("MainMenu/Army");
    server->EditProfile([](Profile& profile) {
        Give(profile, "Humanity/sniper", 0, 0);
        Give(profile, "Humanity/medic", 0, 0);
    });
    driver.Tap("UpgradeHub/Back");
    // The units come in the order in which they were given. A second showing would keep the
    // presentation on top and fail the check for the main menu.
    for (const std::string id : {"sniper", "medic"}) {
        driver.WaitUntil([&] { return Model() == id; }, id);
        driver.Tap("UnitPresentation/Continue");
    }
    Settle();
    EXPECT_EQ(TopWindow(), "MainMenu");
    EXPECT_EQ(Model(), "");
}

TEST_F(ArmyShots, EveryUnitHasAModelAndADescriptionThatFit) {
    server->EditProfile([families = Services::ProfileManager().Units().GetFamilies()](Profile& profile) {
        for (const auto& family : families) {
            Give(profile, family.units.front().linkToUnit.LinkedObjectId(), 0, 0);
        }
    });
    // The edit reaches the client later, so the list must not be read before a second hero has
    // arrived beside the warden.
    driver.WaitUntil([] { return Services::ProfileManager().Units().GetAvailableGorlasses().size() > 1; });
    const auto owned = Services::ProfileManager().Units().GetAllUnitsOfCurrentRace(false);
    OpenUnit(owned.front().linkToUnit.LinkedObjectId());
    EXPECT_TRUE(Driver::TryFind("Showcase/Next/Unseen"));
    EXPECT_FALSE(Driver::TryFind("Showcase/Previous/Unseen"));

    // One tap on Next for each unit ends where it began, as paging wraps round. By then all have
    // been seen, so no mark is left, and the description below is that of the first unit.
    for (const UnitState& state : owned) {
        EXPECT_THAT(state.linkToUnit.LinkedObjectId(), testing::EndsWith("/" + Model()));
        EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty()) << Model();
        if (Model() == "tank") Shoot("UnitUpgradeVehicle");
        driver.Tap("Showcase/Next");
    }
    EXPECT_FALSE(Driver::TryFind("Showcase/Next/Unseen"));

    const auto& description = driver.Get<Text>("About/Description");
    // Aims just past the start of the second line, so the description needs a line break. The
    // caret's rectangle is in the text's own space and has to be transformed before it can be
    // tapped.
    const Rect keyword = description.CaretAt(description.PlainText().find('\n') + 3);
    driver.TapAt(Vector2(description.GetObject().TransformPoint(Vector3(keyword.Center(), 0))));
    Play(0.3);
    EXPECT_THAT(driver.TextsOf("UnitUpgrade"), Contains("Three quick shots"));
}

TEST_F(Army, AUnitThatTheContentLacksIsLoggedAndNotRead) {
    log.Allow("ghost");
    Services::MetaUI().ShowUnitUpgrade({StateOf("ghost"), StateOf("Humanity/tank")}, 0);
    Settle();
    EXPECT_TRUE(log.Contains("Can't find UnitFull config for"));
    EXPECT_EQ(Model(), "");
    // The missing unit leaves the stage empty but must not block the way to the next one.
    driver.Tap("Showcase/Next");
    EXPECT_EQ(Model(), "tank");
}

TEST_F(Army, APromotionLowersNoFigure) {
    for (const UnitFamilyAssembly& family : Services::ProfileManager().Units().GetFamilies()) {
        // Starts at 1, as each tier is compared with the one below it; a family of one tier has
        // nothing to compare. The lower tier is taken at its highest level and the upper one at
        // level 1, where a promotion could lose the most. Equal figures pass.
        for (size_t tier = 1; tier < family.units.size(); ++tier) {
            const LinkToUnit& below = family.units[tier - 1].linkToUnit;
            const LinkToUnit& above = family.units[tier].linkToUnit;
            const auto last = UI::UnitStatsHelper::GetUnitConfig(
                below, Services::ConfigManager().GetUnitLevels(below)->GetMaxAvailableLevel());
            const auto promoted = UI::UnitStatsHelper::GetUnitConfig(above, 1);
            for (const UnitParameter figure : {UnitParameter::Health, UnitParameter::Damage, UnitParameter::Armor}) {
                EXPECT_GE(UI::UnitStatsHelper::GetParamFromUnit(figure, *promoted),
                          UI::UnitStatsHelper::GetParamFromUnit(figure, *last))
                    << above.LinkedObjectId() << " " << ToText(figure);
            }
        }
    }
}

TEST_F(Army, ASquadsPagesHoldOneMoreThanTheirSettingAndAreUsedAgain) {
    SceneObject* object = Resources::Load<Template>("UI/UnitSquadInfo")->Root().Clone(&driver.Find("MainMenu"));
    // The same object is set up four times, first with fewer units each time and then with more.
    // With five icons to a page, 11 units give 5, 5 and 1, and no units give no page.
    for (const auto& [count, pages] : {std::pair(7, std::vector{5, 2}), {5, {5}}, {0, {}}, {11, {5, 5, 1}}}) {
        object->GetComponent<UI::UnitSquadInfo>()->SetUp(std::vector(count, LinkToUnit("Humanity/tank")));
        std::vector<int> icons;
        for (const SceneObject* page : object->Find("Viewport/Pages")->Children()) {
            // Pages that are not needed may stay behind as inactive children, so only the active
            // ones count.
            if (page->ActiveSelf()) icons.push_back(std::ssize(page->GetComponentsInChildren<UI::UnitIcon>()));
        }
        EXPECT_EQ(icons, pages) << count;
    }
}

TEST_F(Army, TheTeamStageHoldsItsModelsAndMovesItsCamera) {
    // The cast to a reference throws if the stage is of another type. While the stage is shown the
    // land is gone, and hiding the stage at the end must bring it back.
    auto& stage = dynamic_cast<UI::TeamPreview&>(Services::MetaUI().ShowTeamPreviewStage());
    EXPECT_FALSE(Driver::TryFind("World/Land"));
    stage.SetGorlass(StateOf("Humanity/warden"));
    int slot = 0;
    for (const char* id : {"Humanity/rifleman", "Humanity/brute", "Humanity/buggy", "Humanity/tank_heavy"})
        stage.SetSlotState(slot++, false, StateOf(id));

    // The same model is kept, and turns back in its own time.
    const Handle<SceneObject> model = stage.GetObject().Find("Slot0/Holder/rifleman");
    const Quaternion rest = model->LocalRotation();
    stage.GetUnitSlot(0)->Rotate(125);
    stage.SetSlotState(0, false, StateOf("Humanity/rifleman", 3));
    Play(0.25);
    // Half of the 125 degrees is about 62. After 0.55 seconds in all, the turn is over and must
    // have ended exactly at rest.
    EXPECT_NEAR(Rotation::Angle(rest, model->LocalRotation()), 62, 15);
    Play(0.3);
    EXPECT_EQ(model->LocalRotation(), rest);

    for (const bool locked : {false, true}) {
        stage.SetSlotState(0, locked, {});
        EXPECT_FALSE(model);
        EXPECT_EQ(stage.GetObject().Find("Slot0/Holder/Empty")->ActiveSelf(), !locked);
    }

    const Vector2 home = stage.GetScreenButtonPosition(3);
    // There is no slot -1: the promise is rejected and the camera stays where it was.
    EXPECT_TRUE(stage.FocusOnUnitSlot(-1, true).IsRejected());
    EXPECT_EQ(stage.GetScreenButtonPosition(3), home);
    // The loop above left the slot locked, which hides its Empty marker anyway. Unlocked again,
    // the marker can be hidden only by the focus on slot 3, and must return with the camera.
    stage.SetSlotState(0, false, {});
    const SceneObject& empty = *stage.GetObject().Find("Slot0/Holder/Empty");
    const IPromise<> focused = stage.FocusOnUnitSlot(3, false);
    driver.WaitUntil([&] { return focused.IsResolved(); });
    EXPECT_LT(stage.GetScreenButtonPosition(3).x, 640);
    EXPECT_FALSE(empty.ActiveInHierarchy()) << "an empty slot beside the one in view shows nothing";
    const IPromise<> reset = stage.ResetCamera();
    driver.WaitUntil([&] { return reset.IsResolved(); });
    EXPECT_NEAR(stage.GetScreenButtonPosition(3).x, home.x, 0.5);
    EXPECT_TRUE(empty.ActiveInHierarchy());

    Services::MetaUI().HideTeamPreviewStage();
    EXPECT_TRUE(Driver::TryFind("World/Land"));
}

}  // namespace

}  // namespace Vorlen::Testing
