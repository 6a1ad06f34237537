/*
 * Turns battle and ladder calls into server requests and converts the answers into game types. The
 * battle type decides which part of a start request is filled: challenges send only an index,
 * while PvP, campaign and daily battles also send the player's deck. The answer brings a battle id
 * and a random seed, and FinishBattle reports a battle by its id, with its record and a checksum
 * over the request. Each method builds one request, sends it through the shared wrapper and
 * returns a promise of the converted answer.
 */
#include "data/SharedData/Battle/BattleTotalData.h"
#include "engine/base/Serialisation.h"
#include "net/ServerAPIClient/BattleChecksum.h"
#include "net/ServerAPIClient/Request.h"
#include "net/ServerAPIClient/ServerAPIClient.h"

namespace Vorlen::Net {

using namespace Protobuf;

namespace {

/// The server finds a campaign battle's opponent from the province.
constexpr uint64_t campaignEnemyId = 1;

// Empty slots are skipped, so the server gets a packed list and can't tell from it which slot a
// card was in. Skills of 7, empty, 9 are sent as 7, 9.
void FillBuild(Client::StartBattleRequest::Build& build, const BattleDeck& deck) {
    for (const LinkToCard& card : deck.skills) {
        if (card.HasValue()) build.add_ability_cards_config_ids(card.LinkedObjectId());
    }
    for (const LinkToUnit& unit : deck.units) {
        if (unit.HasValue()) build.add_units_config_ids(unit.LinkedObjectId());
    }
}

void FillPvp(Client::StartBattleRequest::PvpData& pvp, const BattleStartData& data) {
    FillBuild(*pvp.mutable_build(), data.playerData.battleDeck);
    // It travels as one more unit, after those of the deck. It goes through RequireId, where an
    // empty unit slot is simply left out.
    pvp.mutable_build()->add_units_config_ids(RequireId(data.playerData.battleDeck.gorlass));
    // A revenge goes before a listed opponent: when both are present, only the battle log id is
    // sent.
    if (data.revengeBattleLogId) {
        pvp.set_revenge_battle_log_id(*data.revengeBattleLogId);
    } else if (data.enemyData.hasPvpEnemy) {
        pvp.set_enemy_slot_index(data.enemyData.pvpEnemy.index);
    } else {
        Log::Error("pvp battle has no opponent defined properly");
    }
}

// Fills the one part of the request that belongs to the battle type. A type that reaches the
// default leaves the request as it was.
void FillStart(Client::StartBattleRequest& start, const BattleStartData& data) {
    switch (data.battleType) {
        case BattleType::LegacyPvE:
        case BattleType::Challenge:
        case BattleType::TutorialPVP:
            // A battle without a challenge index is sent as challenge 0.
            return start.mutable_challenge()->set_challenge_id(data.challengeIndex.value_or(0));
        case BattleType::PvP:
            return FillPvp(*start.mutable_pvp(), data);
        case BattleType::TryBase:
            return Log::Error("ServerAPI doesn't support starting {0} yet", data.battleType);
        case BattleType::CampaignRaid:
        case BattleType::CampaignDefense:
        case BattleType::CampaignConquest:
        case BattleType::CampaignCounter:
            // mutable_campaign creates the part on its first call and returns the same one later,
            // so these lines all fill one message.
            start.mutable_campaign()->set_province_id(static_cast<uint64_t>(data.campaignProvinceId.value()));
            start.mutable_campaign()->set_enemy_id(campaignEnemyId);
            return FillBuild(*start.mutable_campaign()->mutable_build(), data.playerData.battleDeck);
        case BattleType::DailyBattle:
            start.mutable_daily_battle()->set_challenge_config_id(RequireId(data.dailyBattleChallenge));
            return FillBuild(*start.mutable_daily_battle()->mutable_build(), data.playerData.battleDeck);
        default:
            return;
    }
}

// Only a PvP answer carries an enemy build. For other battles enemyBuild keeps its default value,
// and the battle id and seed are all that the server gives.
BattleArguments ToBattleArguments(const Client::StartBattleResponse& answer) {
    BattleArguments arguments{.battleId = answer.battle_id(), .randomSeed = answer.random_seed()};
    if (answer.has_pvp()) {
        arguments.enemyBuild = {ConvertEach(answer.pvp().enemy_buildings(), ToBuilding),
                                ToStates(answer.pvp().enemy_units())};
    }
    return arguments;
}

}  // namespace

IPromise<BattleArguments> ServerAPIClient::StartBattle(const BattleStartData& battleStartData) {
    auto request = VORLEN_REQUEST(START_BATTLE, start_battle);
    FillStart(*request, battleStartData);
    return request.Send(*serverAPIWrapper, ToBattleArguments);
}

IPromise<BattleResult> ServerAPIClient::FinishBattle(uint64_t battleId, const BattleTotalData& battleTotalData) {
    auto request = VORLEN_REQUEST(FINISH_BATTLE, finish_battle);
    request->set_battle_id(battleId);
    request->set_result(ToResult<Client::FinishBattleRequest>(battleTotalData.endData.resultType));
    request->set_replay_data(ToJson(battleTotalData.battleRecord).Compact());
    request->set_stars_count(static_cast<uint32_t>(battleTotalData.endData.starsCount));
    // This must stay the last field to be set, because the checksum is computed from the request
    // as filled so far. A field set below it would be sent without being covered.
    request->set_checksum(BattleChecksum(buildNumber, sessionId, *request));
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        return BattleResult{DropFromDropItems(answer.drop_items()), static_cast<int32_t>(answer.ratingdelta())};
    });
}

IPromise<PvpOpponentsList> ServerAPIClient::GetEnemies(bool paidRefresh) {
    auto request = VORLEN_REQUEST(GET_ENEMIES, get_enemies);
    request->set_paid_refresh(paidRefresh);
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        return PvpOpponentsList{ConvertEach(answer.enemies(), ToPvpPlayer), answer.next_refresh_time()};
    });
}

IPromise<UserLadderState> ServerAPIClient::GetLadderInfo() {
    return VORLEN_REQUEST(GET_LADDER_INFO, ladder_info).Send(*serverAPIWrapper, ToLadderState);
}

IPromise<std::vector<Drop>> ServerAPIClient::GetPvpPSeasonReward() {
    return VORLEN_REQUEST(GET_PVP_SEASON_REWARD, get_pvp_season_reward).SendForDrops(*serverAPIWrapper);
}

}  // namespace Vorlen::Net
