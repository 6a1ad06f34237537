/*
 * Checks small records that carry player, battle and campaign state: a rating's ratio, the deck
 * made from an army, the lookup of unit states, a sector's change events and a province's seed.
 * Each test builds its records in place and shares nothing with the others.
 */
#include <gmock/gmock.h>

#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/DTO/MapSectorState.h"
#include "data/SharedData/DTO/PlayerArmy.h"
#include "data/SharedData/DTO/ProvinceInfoFull.h"
#include "data/SharedData/DTO/PvpRating.h"
#include "data/SharedData/DTO/UnitStatesWrapper.h"
#include "engine/base/Format.h"

namespace Vorlen::Testing {

namespace {

TEST(PvpRating, RatioOfAttackToDefenseHasFixedAnswersForNoDefense) {
    // With no defense the ratio is not a plain quotient: a positive attack gives 10, no attack
    // gives 1 and a negative one gives minus infinity. Otherwise 300 / 200 gives 1.5.
    const std::pair<PvpRating, float> cases[] = {
        {{.attack = 300}, 10}, {{}, 1}, {{.attack = 300, .defense = 200}, 1.5f}, {{.attack = -1}, -INFINITY}};
    for (const auto& [rating, ratio] : cases) EXPECT_EQ(rating.GetAttackToDefenseRatio(), ratio) << rating.attack;
}

TEST(PlayerArmy, TakesAGorlassOnlyWithItsSlot) {
    PlayerArmy army{.availableGorlasses = {{LinkToUnit("warden"), 1, 0}, {LinkToUnit("sage"), 1, 0}},
                    .availableUnits = {{LinkToUnit("tank"), 1, 0}, {LinkToUnit("rifle"), 1, 0}},
                    .availableAbilities = {{LinkToCard("rally"), 1, 1}}};
    // The army has two to choose from, but the deck takes one, the first, and only while the slot
    // flag is set.
    EXPECT_FALSE(army.GetAsDeck().gorlass.HasValue());
    army.availableGorlassSlot = true;
    const BattleDeck deck = army.GetAsDeck();
    EXPECT_EQ(deck.gorlass, LinkToUnit("warden"));
    EXPECT_THAT(deck.units, testing::ElementsAre(LinkToUnit("tank"), LinkToUnit("rifle")));
    EXPECT_THAT(deck.skills, testing::ElementsAre(LinkToCard("rally")));
}

TEST(UnitStatesWrapper, FindsTheFirstStateOfAUnit) {
    const UnitStatesWrapper states({{LinkToUnit("tank"), 2, 0}, {LinkToUnit("tank"), 5, 0}},
                                   {LinkToUnit("hero"), 3, 0});
    // The unit is listed twice, at levels 2 and 5, and the earlier entry wins. The state passed
    // apart from the list comes last in GetStates.
    EXPECT_EQ(states.TryGetState(LinkToUnit("tank"))->level, 2u);
    EXPECT_EQ(states.GetStates().back().linkToUnit, LinkToUnit("hero"));
    EXPECT_FALSE(states.TryGetState(LinkToUnit("rifle")));
}

TEST(MapSectorState, ReportsEveryChangeOfOwnerAndLevel) {
    const Object listener;
    MapSectorState sector(4, 1, CampaignPlayerType::User, 2, false);
    std::vector<std::string> seen;
    // Generic parameters let one lambda record both owners and levels, so that `seen` also shows
    // the order of the events.
    const auto note = [&](auto old, auto now) { seen.push_back(Format("{0}>{1}", old, now)); };
    sector.OnOwnerChange.Add(&listener, note);
    sector.OnLevelChange.Add(&listener, note);
    // Setting the owner it already has still raises the event, hence "User>User".
    sector.ChangeOwner(CampaignPlayerType::User);
    sector.ChangeOwner(CampaignPlayerType::AIPlayer1);
    sector.UpgradeLevel();
    EXPECT_THAT(seen, testing::ElementsAre("User>User", "User>AIPlayer1", "1>2"));
    EXPECT_THAT(sector.ToString(), testing::StartsWith("Sector 4, owner: AIPlayer1 upgradeAvailable: "));
}

TEST(ProvinceInfoFull, ProvincesWithEqualSumsShareASeed) {
    const auto campaign = std::make_shared<CampaignConfig>(CampaignConfig{.sectors = {{}}});
    const CampaignPlayerConfig owner{.playerLevel = 4};
    // The id, race and owner id add up to 2 + 10 + 100 = 112 here and to 12 + 0 + 100 = 112 in the
    // second, but to 113 in the third.
    const ProvinceInfoFull first{campaign, nullptr, {.id = 2, .race = 10, .ownerId = 100}, &owner};
    const ProvinceInfoFull second{campaign, nullptr, {.id = 12, .race = 0, .ownerId = 100}, &owner};
    const ProvinceInfoFull third{campaign, nullptr, {.id = 13, .race = 0, .ownerId = 100}, &owner};
    EXPECT_EQ(first.GenerateSeed(), second.GenerateSeed());
    EXPECT_NE(first.GenerateSeed(), third.GenerateSeed());
}

}  // namespace

}  // namespace Vorlen::Testing
