
/*
 * Tests how the profile keeps a player's buildings and what it derives from them: power, counts,
 * upgrade badges and events. Buildings reach the profile either as pushes from the fake server or
 * through requests that the test answers by hand. Pushing a building with a known instance id
 * replaces the earlier one, which the tests use to move a building between levels and in or out of
 * storage.
 */
#include "core/Interfaces/IProfileBuildings.h"
#include "data/SharedData/Config/Unit.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

/// Towers and walls share an upgrade, whose last level, the second, costs 10 gold and needs a headquarters of level 3.
class ProfileFort : public ProfileTest {
protected:
    ProfileFort() {
        const LinkToBuildingUpgrade upgrade("defences");
        // Stages are indexed by level, so the two empty ones stand for levels 0 and 1 and the
        // costs of reaching level 2 sit at index 2.
        bundles.Put(upgrade, BuildingUpgrade{.stages = {{}, {}, {{Gold, 10}, {{true, 1}, {false, 3}}}}});
        bundles.Put(LinkToUnit("tower"), Unit{.power = 5, .buildingUpgrade = upgrade});
        bundles.Put(LinkToUnit("wall"), Unit{.power = 1, .buildingUpgrade = upgrade});
        bundles.Put(LinkToUnit("hq"), Unit{.power = 100, .isHeadquarters = true});
        settings.fort =
            std::make_shared<GameSettingsFort>(GameSettingsFort{.resourcesToListenToUpdateNotifications = {Gold}});
        Start();
    }

    IProfileBuildings& Buildings() { return profile->Buildings(); }
    static FortBuildingData Building(const std::string& id, uint32_t level = 1, bool placed = true) {
        return {id, LinkToUnit(id), HomeRace, level, placed};
    }
    void Push(const FortBuildingData& building) { server.OnFortBuildingUpdate.Raise(building); }
};

TEST_F(ProfileFort, CountsTheBuildingsOfTheActiveRace) {
    for (const auto& building :
         {Building("tower"), Building("wall", 1, false), Building("hq", 3, false), Building("unknown")})
        Push(building);
    Push({"abroad", LinkToUnit("tower"), LinkToRace("other"), 1, true});
    // The placed tower alone gives power: the wall and the headquarters are stored, the unknown
    // building has no Unit entry and the last tower belongs to another race.
    EXPECT_EQ(Buildings().GetActiveFortPower(), 5u);
    EXPECT_EQ(Buildings().GetBuildingsAmount(LinkToUnit("tower")), 2u);
    EXPECT_EQ(Buildings().GetBuildingsAmount(LinkToUnit("unknown")), 0u);
    EXPECT_EQ(Buildings().GetStashedBuildingsForActiveRace().size(), 2u);
    EXPECT_FALSE(Buildings().CanUpgradeBuilding(Building("unknown")));

    // A stored headquarters counts for requirements only.
    EXPECT_EQ(Buildings().GetHeadquaterLevel(), 1u);
    int32_t actualLevel = 0;
    // The level that was found is written out even when the requirement fails.
    EXPECT_FALSE(Buildings().IsBuildingUpgradeRequirementMet({false, 4}, actualLevel));
    EXPECT_EQ(actualLevel, 3);
}

TEST_F(ProfileFort, ABadgeNeedsGoldLevelsAndAPlace) {
    struct Case {
        FortBuildingData tower;
        uint32_t headquartersLevel, gold;
        bool badge;
    };
    // The second case meets all conditions, and the others break one each: gold, headquarters
    // level, a tower already at its last level, a tower in storage.
    const Case cases[] = {{Building("tower"), 3, 9, false},
                          {Building("tower"), 3, 10, true},
                          {Building("tower"), 2, 10, false},
                          {Building("tower", 2), 3, 10, false},
                          {Building("tower", 1, false), 3, 10, false}};
    for (const auto& [tower, headquartersLevel, gold, badge] : cases) {
        // The profile lives on through the loop, so each case must overwrite the tower, the
        // headquarters and the gold of the one before.
        Push(tower);
        Push(Building("hq", headquartersLevel));
        server.OnResourceUpdate.Raise(Gold, gold);
        EXPECT_EQ(Badge("BuildingUpgradeAvailable_tower"), badge);
        EXPECT_EQ(Badge("BuildingUpgradeAvailableAny"), badge);
    }
}

TEST_F(ProfileFort, AnswersBuyPlaceAndStashABuilding) {
    Listen(Buildings().OnBuildingPurchased, "purchased");
    Listen(Buildings().OnBuildingDataChanged, "changed");
    Listen(Buildings().OnBuildingPlaced, "placed");
    Buildings().BuyBuilding(LinkToUnit("tower")).Done(this, [this] { heard.push_back("done"); });
    server.Answer(Building("tower", 1, false));
    Buildings().PlaceBuilding(Building("tower"));
    server.Answer();
    Buildings().StashBuilding("tower");
    // A refused request raises no event and leaves the tower placed.
    server.Refuse();
    EXPECT_THAT(heard, ElementsAre("purchased", "done", "changed", "placed"));

    Buildings().StashBuilding("tower");
    // An unknown id is still sent to the server; the error is logged and the other buildings stay
    // as they are.
    Buildings().StashBuilding("nothing");
    server.Answer();
    server.Answer();
    EXPECT_EQ(log.Take("Building with instanceId nothing not found!"), 1);
    EXPECT_THAT(Buildings().GetBuildingsForActiveRace(), ElementsAre(Building("tower", 1, false)));
}

TEST_F(ProfileFort, AnUpgradeIsDoneWhenTheHigherLevelArrives) {
    Push(Building("tower"));
    Push(Building("wall"));
    Listen(Buildings().OnBuildingUpgraded, "upgraded");
    // One upgrade is tracked at a time: asking for the tower rejects the wall's promise at once,
    // before the server has replied.
    const auto replaced = Buildings().UpBuildingLevel("wall");
    const auto upgrade = Buildings().UpBuildingLevel("tower").Done(this, [this] { heard.push_back("done"); });
    EXPECT_TRUE(replaced.IsRejected());
    // Requests are answered in the order they were made, so this refusal belongs to the wall and
    // must not reject the tower's upgrade.
    server.Refuse();
    server.Answer();
    // Neither the server's answer, nor a higher level of another building, nor an update of the
    // tower at its old level completes the upgrade.
    Push(Building("wall", 2));
    Push(Building("tower", 1, false));
    EXPECT_TRUE(upgrade.IsPending());
    Push(Building("tower", 2));

    const auto refused = Buildings().UpBuildingLevel("tower");
    server.Refuse();
    // After a refusal nothing is awaited, so this rise in level is not announced as an upgrade.
    Push(Building("tower", 3));
    EXPECT_TRUE(refused.IsRejected());
    EXPECT_THAT(heard, ElementsAre("done", "upgraded"));
}

TEST_F(ProfileFort, AClaimReportsTheStoreAsItWas) {
    DuplicatesProductionData claimed;
    Buildings().OnDuplicatesClaimed.Add(this, [&](const DuplicatesProductionData& data) { claimed = data; });
    server.OnDuplicatesProductionDataUpdate.Raise({.dropForPeriodOfTime = 4});
    Buildings().ClaimDuplicates();
    // The store is emptied before the answer comes, yet listeners get the amount of 4 from the
    // time of the call, together with the two drops from the answer.
    server.OnDuplicatesProductionDataUpdate.Raise({});
    server.Answer(Drops(2));
    EXPECT_EQ(claimed.dropForPeriodOfTime, 4u);
    EXPECT_EQ(claimed.contens.size(), 2u);
}

}  // namespace

}  // namespace Vorlen::Testing
