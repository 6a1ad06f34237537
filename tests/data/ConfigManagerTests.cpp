/*
 * Checks how ConfigManager finds config records behind links and which answers it keeps. The tests
 * store records in a fake bundle source and ask the manager for them; the source's lookup counter
 * shows whether it was asked again. The order of storing and asking matters, since an early miss
 * can decide a later answer.
 */
#include "data/ConfigManager/ConfigManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitFamily.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/support/FakeBundles.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class ConfigManagerTest : public SceneTest {
protected:
    // The body runs after the member initialisers, so bundles and config both exist here although
    // they are declared below.
    ConfigManagerTest() { config.Init(bundles); }

    FakeBundles bundles;
    ConfigManager& config = *SceneObject::Create("Config")->AddComponent<ConfigManager>();
};

TEST_F(ConfigManagerTest, RemembersUnitsAndGroupsEvenWhenMissingButKeepsLookingForTheSettings) {
    bundles.Put(LinkToUnit("tank"), Unit());
    EXPECT_TRUE(config.GetUnit(LinkToUnit("tank")));
    EXPECT_FALSE(config.GetUnitGroup(LinkToUnitGroup("late")));
    EXPECT_FALSE(config.GameSettings());

    bundles.Put(LinkToUnitGroup("late"), UnitGroup());
    bundles.Put(GameSettings());
    EXPECT_TRUE(config.GameSettings());
    // Counting starts after the first successful GameSettings call, which still had to go to the
    // source.
    bundles.lookups = 0;
    EXPECT_TRUE(config.GameSettings());
    EXPECT_TRUE(config.GetUnit(LinkToUnit("tank")));
    // The group was stored only after the first request for it, and that remembered miss is still
    // the answer.
    EXPECT_FALSE(config.GetUnitGroup(LinkToUnitGroup("late")));
    EXPECT_EQ(bundles.lookups, 0);
}

TEST_F(ConfigManagerTest, GroupsHaveTheBitsOfTheirIdsWhicheverManagerLoadsThem) {
    bundles.Put(LinkToUnitGroup("red"), UnitGroup(UnitGroup::GroupType::WhiteList, {LinkToUnit("tank")}));
    bundles.Put(LinkToUnitGroup("blue"), UnitGroup());
    const auto red = config.GetUnitGroup(LinkToUnitGroup("red"));
    const auto blue = config.GetUnitGroup(LinkToUnitGroup("blue"));
    EXPECT_TRUE(red->IsValidForGroup(LinkToUnit("tank")));
    EXPECT_FALSE(blue->IsValidForGroup(LinkToUnit("tank")));
    EXPECT_NE(red->memberBit, blue->memberBit);

    ConfigManager& other = *SceneObject::Create("Other")->AddComponent<ConfigManager>();
    other.Init(bundles);
    // Blue is loaded first here, while the first manager began with red; bits handed out in load
    // order would come out swapped.
    EXPECT_EQ(other.GetUnitGroup(LinkToUnitGroup("blue"))->memberBit, blue->memberBit);
    EXPECT_EQ(other.GetUnitGroup(LinkToUnitGroup("red"))->memberBit, red->memberBit);
}

TEST_F(ConfigManagerTest, LevelsComeFromTheFirstFamilyThatHoldsTheUnit) {
    const LinkToUnit tank("tank");
    // Without settings there are no families to search. This miss must not stick, as the same unit
    // is found below.
    EXPECT_FALSE(config.GetUnitLevels(tank));

    const auto player = std::make_shared<GameSettingsPlayer>();
    player->availableFamilies = {LinkToUnitFamily("missing"), LinkToUnitFamily("early"), LinkToUnitFamily("late")};
    player->fallbackUnitLevels = LinkToUnitLevels("fallback");
    bundles.Put(GameSettings{.player = player});
    for (const std::string name : {"early", "late", "fallback"}) {
        // The tank sits in the second tier, so a search that looks only at a family's first tier
        // would miss it.
        const UnitFamily::UnitTier firstTier{LinkToUnit("buggy"), LinkToUnitLevels("other")};
        bundles.Put(LinkToUnitFamily(name), UnitFamily{{firstTier, {tank, LinkToUnitLevels(name)}}});
        bundles.Put(LinkToUnitLevels(name), UnitLevels());
    }

    EXPECT_EQ(config.GetUnitLevels(tank), bundles.GetByLink<UnitLevels>(LinkToUnitLevels("early")));
    EXPECT_EQ(config.GetUnitLevels(LinkToUnit("stray")), bundles.GetByLink<UnitLevels>(LinkToUnitLevels("fallback")));
}

}  // namespace
}  // namespace Vorlen::Testing
