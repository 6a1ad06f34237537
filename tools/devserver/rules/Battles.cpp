/*
 * Opens and closes battles of all kinds and leaves the details of ladder and campaign to their own
 * rules. Start stores the request, the session and the answer in the player's single battle slot.
 * Finish checks the report against that slot, empties it, pays by the kind of the stored request,
 * and then counts experience and quests common to all kinds.
 */
#include "devserver/rules/Battles.h"

#include "data/SharedData/Config/PlayerLevels.h"
#include "devserver/rules/Account.h"
#include "devserver/rules/Campaign.h"
#include "devserver/rules/Ladder.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"
#include "net/ServerAPIClient/BattleChecksum.h"

namespace Vorlen::DevServer::Battles {

namespace {

constexpr uint32_t maxStars = 3;

/// A report that waited out a lost connection was signed in an earlier session than the one that brings it.
bool IsSigned(const Player& player, const Client::FinishBattleRequest& report) {
    // A battle begun in session 4 and reported in session 6 is tried against the ids of 4, 5 and
    // 6. Sessions before the start are left out, since the battle did not exist then.
    for (uint32_t session = player.battle().session(); session <= player.session_count(); ++session) {
        const std::string sessionId = Account::SessionId(player, session);
        if (report.checksum() == Net::BattleChecksum(player.build_number(), sessionId, report)) return true;
    }
    return false;
}

}  // namespace

Client::StartBattleResponse Start(Turn& turn, const Client::StartBattleRequest& request) {
    auto& battle = *turn.player.mutable_battle() = {};
    *battle.mutable_request() = request;
    battle.set_session(turn.player.session_count());
    // Built inside the stored battle, so that Finish can compare the id in the report with the one
    // given out here.
    Client::StartBattleResponse& answer = *battle.mutable_answer();
    answer.set_battle_id(turn.NewEntityId());
    answer.set_random_seed(static_cast<int32_t>(turn.Roll(0, INT32_MAX)));

    if (request.has_pvp()) {
        Ladder::StartBattle(turn, battle);
    } else if (request.has_campaign()) {
        Campaign::StartBattle(turn, request.campaign().province_id());
        answer.mutable_campaign();
    } else if (request.has_daily_battle()) {
        const LinkToChallenge challenge(request.daily_battle().challenge_config_id());
        Require(challenge.HasValue() && Quests::OffersChallenge(turn, challenge), "that battle is not on today");
        answer.mutable_daily_battle();
    } else {
        Require(request.has_challenge(), "the battle is of no kind");
        answer.mutable_challenge();
    }
    return answer;
}

Client::FinishBattleResponse Finish(Turn& turn, const Client::FinishBattleRequest& request) {
    // A copy, because the slot is cleared before the rewards are worked out from it.
    const auto battle = turn.player.battle();
    // The check for a battle matters by itself: an empty slot reads as id 0, which a report with
    // id 0 would match.
    Require(turn.player.has_battle() && battle.answer().battle_id() == request.battle_id(), "no such battle is on");
    Require(IsSigned(turn.player, request), "the checksum is wrong");
    // Emptied before anything is paid, so that the same report sent twice is refused the second
    // time.
    turn.player.clear_battle();

    const bool won = request.result() == Client::FinishBattleRequest::WIN;
    Client::FinishBattleResponse answer;
    // The client's count is capped: a win with 5 stars gives 3, and a defeat gives 0 whatever it
    // claims.
    answer.set_stars_count(won ? std::min(request.stars_count(), maxStars) : 0);
    DropItems& drops = *answer.mutable_drop_items();
    // The ladder and the campaign also hear of defeats, which change their state. The other two
    // kinds only pay for wins.
    if (battle.request().has_pvp()) {
        Ladder::FinishBattle(turn, battle, won, answer);
    } else if (battle.request().has_campaign()) {
        Campaign::FinishBattle(turn, battle.request().campaign().province_id(), request, drops);
    } else if (won && battle.request().has_daily_battle()) {
        const LinkToChallenge challenge(battle.request().daily_battle().challenge_config_id());
        Rewards::Grant(turn, BattleType::DailyBattle, drops);
        Quests::Count(turn, {.type = "WinDailyBattle", .challenge = challenge});
    } else if (won) {
        Rewards::Grant(turn, BattleType::Challenge, drops);
        Quests::Count(turn, {.type = "WinChallenge"});
    }

    const auto& experience = turn.content.Get<PlayerLevels>();
    // Giving up earns neither experience nor a played battle, so quitting at once does not advance
    // those quests.
    if (request.result() != Client::FinishBattleRequest::SURRENDER) {
        Rewards::AddExperience(turn, won ? experience.expBonusBattleVictory : experience.expBonusBattleDefeat);
        Quests::Count(turn, {.type = "PlayBattle"});
    }
    if (won) Quests::Count(turn, {.type = "WinBattle"});
    Quests::Count(turn, {.type = "EarnStars", .count = answer.stars_count()});
    return answer;
}

}  // namespace Vorlen::DevServer::Battles
