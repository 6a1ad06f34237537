
/*
 * Tests what the profile makes of a campaign state pushed by the server: the actions offered for
 * each province, the loot box, the building level and the campaigns already seen. The fixture owns
 * one state object that tests edit and push again, so changes carry over from one push to the
 * next. Province actions combine that state with the sector configuration, which is stored before
 * the profile starts.
 */
#include "core/Interfaces/IProfileBattle.h"
#include "meta/ProfileManager/ProfileCampaign.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {

namespace {

constexpr uint64_t Neutral = 10, User = 11, Enemy = 12;

/// Four provinces in a row; the third is the enemy's capital.
class ProfileMap : public ProfileTest {
protected:
    ProfileMap() {
        CampaignConfig config;
        // Neighbours are the ids on either side, so the ends of the row name 0 and 5, which have
        // no sector of their own.
        for (uint32_t id = 1; id <= 4; ++id) {
            config.sectors.emplace_back(id, std::vector{id - 1, id + 1}, CampaignPlayerType::Neutral, true, false);
        }
        // The state member is already initialised here, because member initialisers run before the
        // constructor's body.
        for (const auto& player : state.players) config.playersConfig.push_back({player.playerType});
        bundles.Put(state.campaignLink, config);
        Start();
    }

    IProfileCampaign& Campaign() { return profile->Campaign(); }
    void Push() { server.OnCampaignStateUpdated.Raise(state); }

    /// A word for each province: Conquest, cOunter, under Attack, Defence.
    std::string Actions(const std::vector<uint64_t>& owners, uint32_t enemyTarget) {
        // Owners are listed from province 1 upwards. A target of 0 means that the enemy attacks
        // nothing, since ids start at 1.
        state.provinces.clear();
        for (uint32_t id = 1; id <= owners.size(); ++id)
            state.provinces.push_back({.id = id, .ownerId = owners[id - 1]});
        // The pawn goes to the last player, so the enemy must stay at the end of the list.
        state.players.back().pawn = {.targetProvince = enemyTarget};
        Push();
        std::string text;
        for (const ProvinceState& province : state.provinces) {
            const ProvinceInfoFull info = Campaign().GetProvinceInfoFull(province.id);
            text += Format("[{0}{1}{2}{3}]", info.conquestAvailable ? "C" : "", info.counterAvailable ? "O" : "",
                           info.isUnderAttack ? "A" : "", info.defenseAvailable ? "D" : "");
        }
        return text;
    }

    CampaignStateData state{
        .campaignLink = LinkToCampaign("first"),
        .players = {{Neutral, CampaignPlayerType::Neutral},
                    {User, CampaignPlayerType::User},
                    {.id = Enemy, .playerType = CampaignPlayerType::AIPlayer1, .capitalProvinceId = 3}}};
};

TEST_F(ProfileMap, ActionsFollowOwnersNeighboursAndPawns) {
    // Province 2 can be conquered because it borders the user's province 1; provinces 3 and 4 have
    // no such neighbour.
    EXPECT_EQ(Actions({User, Neutral, Enemy, Neutral}, 0), "[][C][][]");
    EXPECT_EQ(Actions({User, Neutral, Enemy, Neutral}, 1), "[AD][C][][]");
    // An attack on a province next to the user's turns conquest into a counter.
    EXPECT_EQ(Actions({User, Neutral, Enemy, Neutral}, 2), "[][OA][][]");
    // A user without land may start from any neutral province that is not under attack; with no
    // neighbour of their own they can't counter at 2.
    EXPECT_EQ(Actions({Neutral, Neutral, Enemy, Neutral}, 2), "[C][A][][C]");
    EXPECT_EQ(Actions({Enemy, User, Enemy, Neutral}, 1), "[O][][C][]");
    // A pawn that targets its own capital leaves conquest there, whereas in province 1 above it
    // made the action a counter.
    EXPECT_EQ(Actions({Enemy, User, Enemy, Neutral}, 3), "[C][][C][]");

    EXPECT_EQ(Campaign().WhoTargetsProvince(3).value().id, Enemy);
    EXPECT_TRUE(Campaign().TutorialChainPreviouslyFinished(state.campaignLink, 2));
    EXPECT_FALSE(Campaign().TutorialChainPreviouslyFinished(state.campaignLink, 1));
    EXPECT_TRUE(Campaign().TutorialChainPreviouslyFinished(LinkToCampaign("earlier"), -1));
}

TEST_F(ProfileMap, WhatTheContentLacksOffersNoAction) {
    // Province 5 has no sector, so it gets no action though it is the user's and under attack, and
    // owning it doesn't open province 4.
    EXPECT_EQ(Actions({User, Neutral, Enemy, Neutral, User}, 5), "[][C][][][]");
    EXPECT_GT(log.Take("can't find sector config for sector 5"), 0);
    state.campaignLink = LinkToCampaign("unknown");
    EXPECT_EQ(Actions({User, Neutral}, 1), "[][]");
}

TEST_F(ProfileMap, FollowsTheLootBoxAndTheAdaptation) {
    // The first value has nothing to be compared with, so 1 is no increase; after that each value
    // is measured against the previous push.
    for (const auto& [value, increased] : {std::pair{1u, false}, {2, true}, {2, false}, {0, false}}) {
        state.battleLootBoxState = {LinkToLootBox("wood"), value, 3};
        Push();
        EXPECT_EQ(Campaign().CampaignLootboxValueIncreased(), increased) << value;
    }
    for (const auto& [adaptation, level] : {std::pair{0, 1u}, {6, 2}, {7, 3}, {900, 15}}) {
        state.adaptationLevel = adaptation;
        Push();
        EXPECT_EQ(Campaign().GetBuildingsLevel(), level);
    }
}

TEST_F(ProfileMap, CountsTheCampaignsThatThePlayerHasSeen) {
    const auto indices = [this] {
        const auto [seen, current] = Campaign().GetLastSeenCampaign();
        return std::pair(seen, current);
    };
    Push();
    EXPECT_EQ(indices(), std::pair(0, 0));
    state.campaignLink = LinkToCampaign("second");
    Push();
    EXPECT_EQ(indices(), std::pair(0, 1));
    Campaign().CurrentCampaignHasBeenSeen();
    EXPECT_EQ(indices(), std::pair(1, 1));
    // The damaged record counts as nothing seen, while the current index, which comes from the
    // pushed state, stays at 1.
    Damage<Meta::ProfileCampaign::SeenCampaignInfo>();
    EXPECT_EQ(indices(), std::pair(0, 1));
}

TEST_F(ProfileMap, RemembersOnlyCampaignBattles) {
    profile->Battle().FinishBattleLocally({{.campaignProvinceId = 2}});
    // This battle names no province and must not replace the one fought for province 2.
    profile->Battle().FinishBattleLocally({});
    EXPECT_EQ(Campaign().LastCampaignBattle().value().startData.campaignProvinceId, 2);
}

}  // namespace

}  // namespace Vorlen::Testing
