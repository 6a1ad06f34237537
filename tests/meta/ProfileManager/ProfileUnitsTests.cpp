
/*
 * Checks the profile's list of units: how it is sorted, what is announced, presented or counted as
 * seen, and when upgrades are on offer. The fixture builds small families of units in the bundles
 * and starts the profile, then units arrive as pushes from a fake server. Units pushed inside the
 * login callback count as what the player already had, while those pushed later are news. Some
 * tests also count lookups in the config, to hold the cost of a push down.
 */
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "meta/ProfileManager/ProfileUnits.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

const LinkToUnit Rifle("rifle"), Veteran("veteran"), Tank("Tank"), HeavyTank("heavy"), Hero("hero");

/// Three families with two levels each. The second level costs 2 cards and 10 gold, the next tier 50 gold.
class ProfileArmy : public ProfileTest {
protected:
    ProfileArmy() {
        // The index is the level to be reached: entry 2 holds the 2 cards and 10 gold for going
        // from level 1 to level 2. Entries 0 and 1 cost nothing.
        bundles.Put(LinkToUnitLevels("levels"),
                    UnitLevels{.levels = {{}, {}, {2, 10}}, .linkToResource = Gold, .tierUpgradeCost = {Gold, 50}});
        AddFamily("rifles", {Rifle, Veteran}, {});
        AddFamily("tanks", {Tank, HeavyTank}, {});
        AddFamily("heroes", {Hero}, {.displayOrder = -1, .isGorlass = true, .unitType = UnitType::Gorlass});
        Start();
    }

    void AddFamily(const std::string& id, const std::vector<LinkToUnit>& tiers, const Unit& unit) {
        // One flag on the unit drives two on the family, so the hero's family is also left out of
        // the presentations.
        UnitFamily family{.gorlassFamily = unit.isGorlass, .race = HomeRace, .skipPresentation = unit.isGorlass};
        for (const LinkToUnit& link : tiers) {
            bundles.Put(link, unit);
            // The order of the links is the order of the tiers, and the tiers share the same
            // levels.
            family.tiers.push_back({link, LinkToUnitLevels("levels")});
        }
        // emplace_back returns the new link, which then serves as the key for the family. This
        // makes the family available and defines it in one step.
        bundles.Put(playerSettings->availableFamilies.emplace_back(id), family);
    }

    IProfileUnits& Units() { return profile->Units(); }
    void Push(const LinkToUnit& unit, uint32_t level = 1, uint32_t cards = 0) {
        server.OnUnitUpdate.Raise({unit, level, cards});
    }
    // Pushes during the login, not after it, which decides whether the unit is presented or counts
    // as new.
    void LogInWith(const LinkToUnit& unit, uint64_t playerId = 1) {
        LogIn(playerId, [&] { Push(unit); });
    }

    static std::vector<LinkToUnit> Links(const std::vector<UnitState>& states) {
        std::vector<LinkToUnit> links;
        for (const UnitState& state : states) links.push_back(state.linkToUnit);
        return links;
    }
};

TEST_F(ProfileArmy, NewUnitsAreSortedAnnouncedAndPresented) {
    Listen(Units().OnUnitUnlocked, "unlocked");
    LogInWith(Rifle);
    EXPECT_FALSE(Units().TryGetPendingUnitPresentation());
    // Tank is pushed twice, and the second push is an update, not an unlock. With the rifle from
    // the login that makes four announcements for five pushes.
    for (const LinkToUnit& unit : {HeavyTank, Tank, Hero, Tank}) Push(unit);

    EXPECT_EQ(heard.size(), 4u);
    // Hero comes first through its display order of -1. The others follow by id regardless of
    // case: heavy, rifle, Tank. In plain byte order the capital T would come before both.
    EXPECT_THAT(Links(Units().GetStatesWrapper().states), ElementsAre(Hero, HeavyTank, Rifle, Tank));
    EXPECT_THAT(Links(Units().GetAvailableGorlasses()), ElementsAre(Hero));
    // Hero's family skips presentations, so Tank is the one waiting. Finishing it leaves nothing
    // behind, so HeavyTank was not queued.
    EXPECT_EQ(Units().TryGetPendingUnitPresentation(), Tank);
    Units().FinishUnitPresentation();
    EXPECT_FALSE(Units().TryGetPendingUnitPresentation());
}

TEST_F(ProfileArmy, ALockedFamilyShowsItsFirstTier) {
    LogInWith(Veteran);
    // The owned family shows the tier the player has, the locked one its first tier, and the
    // hero's family is not in this list.
    EXPECT_THAT(Links(Units().GetAllUnitsOfCurrentRace(false)), ElementsAre(Veteran, Tank));
    EXPECT_EQ(Units().GetUnitAvailability(Rifle), UnitAvailability::LockedByTierLevel);
    EXPECT_EQ(Units().GetUnitAvailability(Tank), UnitAvailability::LockedByFamily);
    EXPECT_EQ(Units().GetNextTierUnit(Rifle), Veteran);
    EXPECT_TRUE(Units().IsMaxTierReached(Veteran));
}

TEST_F(ProfileArmy, BadgesFollowCardsLevelsAndGold) {
    struct Case {
        LinkToUnit unit;
        uint32_t level, cards, gold;
        bool canLevel, canTier;
    };
    // The cases sit on either side of each limit: 1 card or 9 gold is one short of a level, and 49
    // gold one short of a tier. Hero at level 2 has no next tier, so no amount of gold helps.
    const Case cases[] = {{Rifle, 0, 0, 99, false, false}, {Rifle, 1, 1, 99, false, false},
                          {Rifle, 1, 2, 9, false, false},  {Rifle, 1, 2, 10, true, false},
                          {Rifle, 2, 9, 49, false, false}, {Rifle, 2, 9, 50, false, true},
                          {Hero, 2, 9, 99, false, false},  {Hero, 1, 2, 99, true, false}};
    for (const auto& [unit, level, cards, gold, canLevel, canTier] : cases) {
        SCOPED_TRACE(Format("{0}, level {1}, {2} cards, {3} gold", unit, level, cards, gold));
        // A new login drops the unit of the case before. Otherwise the Rifle at level 2 would
        // still light the badge for any unit while Hero is tested with 99 gold.
        LogIn();
        Push(unit, level, cards);
        server.OnResourceUpdate.Raise(Gold, gold);
        EXPECT_EQ(Badge(Format("UnitUpgradeAvailable_{0}_Level", unit)), canLevel);
        EXPECT_EQ(Badge(Format("UnitUpgradeAvailable_{0}_Tier", unit)), canTier);
        EXPECT_EQ(Badge("UnitUpgradeAvailableAny"), canLevel || canTier);
        EXPECT_EQ(Badge("AnyUnitUpgradeAvaialbe_GorlassesOnly"), unit == Hero && canLevel);
    }
}

TEST_F(ProfileArmy, ALevelUpIsAnnouncedThenApplied) {
    LogInWith(Rifle);
    // Reads the state from within the event. It hears "false", so listeners still find the old
    // level and the new one is applied after they have run.
    Units().OnUnitLevelUpgraded.Add(this, [this] { heard.push_back(ToText(Units().HasReachedMaxLevel(Rifle))); });
    Units().UnitLevelUp(Rifle);
    server.Answer(UnitState(Rifle, 2, 0));
    EXPECT_THAT(heard, ElementsAre("false"));
    EXPECT_TRUE(Units().HasReachedMaxLevel(Rifle));
}

TEST_F(ProfileArmy, ANewTierReplacesTheOldAndIsOwnedOnce) {
    LogInWith(Rifle);
    Listen(Units().OnUnitTierUpgraded, "upgraded");
    // An empty unit in the answer rejects the promise. A new tier of a family that the player does
    // not own resolves it, but is neither announced nor added to the units.
    const auto empty = Units().UnlockNextTier(Rifle);
    server.Answer(UnitState());
    const auto notOwned = Units().UnlockNextTier(Tank);
    server.Answer(UnitState(HeavyTank, 1, 0));
    EXPECT_TRUE(empty.IsRejected() && notOwned.IsResolved());

    Units().UnlockNextTier(Rifle);
    // The request names the family, not the unit.
    EXPECT_THAT(server.Pending(), ElementsAre("UnlockNextUnitTier rifles"));
    // The push overtakes the answer, so the new tier arrives twice. It must still be held once,
    // replace the Rifle and be announced as an upgrade once.
    Push(Veteran);
    server.Answer(UnitState(Veteran, 1, 0));
    EXPECT_THAT(Links(Units().GetAvailableUnits()), ElementsAre(Veteran));
    EXPECT_THAT(heard, ElementsAre("upgraded"));
}

TEST_F(ProfileArmy, UnitsOfTheFirstLoginCountAsSeen) {
    // With no usable record of what was seen, the units of the login are taken as seen, so that an
    // existing army does not show up as new.
    Damage<Meta::ProfileUnits::AlreadySeenUnits>();
    LogInWith(Rifle);
    EXPECT_FALSE(Units().HasUnseenUnits());
    Push(Tank);
    EXPECT_TRUE(Badge("UnSeenUnitAvailable"));
    Units().RegisterUnitAsSeen(Tank);
    EXPECT_FALSE(Badge("UnSeenUnitAvailable"));

    // The record can be read this time, so Hero is unseen although it comes with the login. Rifle
    // counts as seen inside a loot box too, but Tank does not: registering it as seen does not
    // cover that.
    Start();
    LogInWith(Hero);
    EXPECT_TRUE(Units().HasSeenUnit(Tank) && Units().HasUnseenGorlasses() && Units().HasSeenUnitInsideLootbox(Rifle));
    EXPECT_FALSE(Units().HasSeenUnitInsideLootbox(Tank));
}

TEST_F(ProfileArmy, AnotherPlayerStartsWithTheirOwnFamilies) {
    // Spoils the record again whenever the player changes, so the second login has to do without
    // one and must not fall back on what the first player had seen.
    profile->OnLocalUserChanged.Add(this, [this] { Damage<Meta::ProfileUnits::AlreadySeenUnits>(); });
    LogInWith(Hero);
    // Arrives after the login, so the first player is left with an unseen unit and a pending
    // presentation. Neither may reach the second player.
    Push(Rifle);
    LogInWith(Tank, 2);
    EXPECT_EQ(Units().GetUnitAvailability(Rifle), UnitAvailability::LockedByFamily);
    EXPECT_FALSE(Units().TryGetPendingUnitPresentation());
    EXPECT_FALSE(Units().HasUnseenUnits() || Badge("UnSeenUnitAvailable") || Units().HasSeenGorlass(Hero));
}

TEST_F(ProfileArmy, AUnitThatTheContentLacksIsLeftOut) {
    const LinkToUnit unknown("unknown");
    LogInWith(unknown);
    Push(Rifle);
    EXPECT_THAT(Links(Units().GetStatesWrapper().states), ElementsAre(Rifle));
    // Questions about a unit without a definition get neutral answers: no, no next tier, and a
    // cost of zero.
    EXPECT_FALSE(Units().IsMaxTierReached(unknown) || Units().HasReachedMaxLevel(unknown) ||
                 Units().GetNextTierUnit(unknown).HasValue());
    EXPECT_EQ(Units().GetNextTierUnlockCost(unknown), Cost::Zero());
}

TEST_F(ProfileArmy, EveryUnitThatTheContentHasIsKeptAndEachMissingOneIsLoggedOnce) {
    const LinkToUnit loner("loner");  // In the content, but in no family.
    bundles.Put(loner, Unit{});
    constexpr int Missing = 40;
    const auto pushAll = [&] {
        for (int unit = 0; unit < Missing; ++unit) Push(LinkToUnit(Format("made-up {0}", unit)));
        Push(loner);
        Push(Rifle);
    };
    LogIn(1, pushAll);
    EXPECT_THAT(Links(Units().GetStatesWrapper().states), ElementsAre(loner, Rifle));
    for (int unit = 0; unit < Missing; ++unit) {
        // Take gives the number of matching lines and removes them, which is why the log can be
        // expected to be empty after the second login.
        EXPECT_EQ(log.Take(Format("The profile's unit made-up {0} is not in the content, and is left out", unit)), 1);
    }

    const int lookups = config.unitLookups;
    LogIn(1, pushAll);
    EXPECT_THAT(Links(Units().GetStatesWrapper().states), ElementsAre(loner, Rifle));
    EXPECT_TRUE(log.Lines().empty());
    // The second login pushes the same 40 missing units. Looking each of them up again would cost
    // at least 40 lookups.
    EXPECT_LT(config.unitLookups - lookups, Missing) << "what is missing is not looked up again";
}

TEST_F(ProfileArmy, ANewUnitTakesItsPlaceWithoutSortingTheList) {
    // One family of many units, so that a sort of them all would cost many more lookups than the rest of a push.
    constexpr int Many = 300;
    std::vector<LinkToUnit> many;
    // Padded to three digits, so that the order of the ids is the order of the numbers: "unit 002"
    // sorts before "unit 010".
    for (int unit = 0; unit < Many; ++unit) many.emplace_back(Format("unit {0:000}", unit));
    AddFamily("many", many, {});
    // The fixture has already started the profile without this family, so it is started again.
    Start();
    LogIn(1, [&] {
        // Pushed from 299 down to 1, which leaves "unit 000" to go in front of all the rest.
        for (int unit = Many - 1; unit > 0; --unit) Push(many[unit]);
    });
    const int before = config.unitLookups;
    Push(many.front());
    EXPECT_EQ(Links(Units().GetStatesWrapper().states), many);
    // The limit is 1,200 lookups. Sorting 300 units takes in the order of 300 times 8, or 2,400
    // comparisons.
    EXPECT_LT(config.unitLookups - before, 4 * Many);
}

TEST_F(ProfileArmy, TheBestRatingComesFromThePublicProfileOnceFetched) {
    LogIn(8);
    server.OnPvPSummaryUpdate.Raise({{.total = 30, .best = 20}});
    server.OnConnectedToServer.Raise();
    const auto* units = profile->GetComponent<Meta::ProfileUnits>();
    // Until the public profile is there, the summary has to do: its total of 30 is used, not its
    // lower best of 20.
    EXPECT_EQ(units->GetBestRatingForCurrentRace(), 30);
    EXPECT_THAT(server.Pending(), ElementsAre("GetPublicProfile 8"));
    // The first race has no link to the home race, so its 1 is passed over and the 70 is taken.
    server.Answer(PublicProfile{.races = {{.pvpRatingBest = 1}, {.link = HomeRace, .pvpRatingBest = 70}}});
    EXPECT_EQ(units->GetBestRatingForCurrentRace(), 70);
}

}  // namespace

}  // namespace Vorlen::Testing
