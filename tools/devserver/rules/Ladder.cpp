/*
 * Runs the contest for rating against rivals listed in the server's settings. Enemies draws an
 * offer, StartBattle turns a slot of it, or a revenge for a logged attack, into a rival's index
 * kept in the battle, and FinishBattle uses that index to change the rating and give rewards.
 * Offers and battles hold places in the settings' list, so reordering it changes whom they mean.
 * CatchUp closes seasons and marks a reward as waiting, which ClaimSeasonReward grants before it
 * cuts the rating.
 */
#include "devserver/rules/Ladder.h"

#include <numeric>

#include "data/SharedData/ProfileState.h"
#include "devserver/rules/Fort.h"
#include "devserver/rules/LootBoxes.h"
#include "devserver/rules/Mail.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::DevServer::Ladder {

namespace {

/// Far above the ids of real players.
constexpr uint64_t firstRivalId = 1'000'000;
/// The lead in rating at which a victory is ten times as likely as a defeat.
constexpr double ratingScale = 400;

const std::vector<Rival>& Rivals(Turn& turn) {
    return turn.content.ServerSettings().rivals;
}

// Measures the distance from the start of the list, so the rival has to be an element of that very
// list and not a copy.
uint32_t IndexOf(Turn& turn, const Rival& rival) {
    return static_cast<uint32_t>(&rival - Rivals(turn).data());
}

// The check is needed because the index may come from a stored offer, which need not fit the
// present list.
const Rival& RivalAt(Turn& turn, uint32_t index) {
    Require(index < Rivals(turn).size(), "there is no such rival");
    return Rivals(turn)[index];
}

/// Counted from 1.
uint32_t PositionOf(Turn& turn, int64_t rating) {
    // Only higher ratings count, so equals share a place: with rivals at 900, 800 and 800 and the
    // player at 850, both rivals at 800 are third. The player's own rating is not above itself and
    // adds nothing.
    const auto ahead = std::ranges::count_if(Rivals(turn), [&](const Rival& rival) { return rival.rating > rating; });
    return static_cast<uint32_t>(1 + ahead + (turn.Rating().total() > rating ? 1 : 0));
}

int32_t LeagueOf(Turn& turn, int64_t rating) {
    return turn.Settings().pvp->GetLeagueIdForRating({.total = rating});
}

// Defence stays as it is and attack takes the whole change, so that the two still add up to the
// total. The maximum only rises, which keeps the best league through defeats and season cuts.
void SetRating(Turn& turn, int64_t total) {
    Client::PvpRating& rating = *turn.Profile().mutable_user_pvp_summary()->mutable_user_rating();
    rating.set_total(total);
    rating.set_attack(total - rating.defense());
    rating.set_max(std::max(rating.max(), total));
}

int64_t RatingDelta(Turn& turn, const Rival& rival, bool won, uint32_t stars) {
    const GameSettingsPVP& pvp = *turn.Settings().pvp;
    const int64_t rating = turn.Rating().total();
    // The expected chance of victory: 0.5 at equal ratings and about 0.91 with a lead of 400. At a
    // pvpRatio of 30, that lead makes a victory worth 2.7 and a defeat cost 27.3, before the
    // modifiers.
    const double chance = 1 / (1 + std::pow(10, static_cast<double>(rival.rating - rating) / ratingScale));
    double change = pvp.pvpRatio * (won ? 1 - chance : chance);
    // A victory with no stars is treated like one with a single star. Stars do not soften a
    // defeat.
    if (won && stars < 3) change *= stars == 2 ? pvp.twoStarModifier : pvp.oneStarModifier;
    for (const auto& band : pvp.rubberModifiers) {
        // Both bounds belong to the band, so a rating on an edge that two bands share gets both
        // factors.
        if (rating >= band.minRating && rating <= band.maxRating) {
            change *= won ? band.rubberWinModifier : band.rubberLoseModifier;
        }
    }
    const int64_t points = std::llround(change);
    // A victory brings at least 1 point, however weak the rival. A defeat takes no more than the
    // player has, so a rating of 5 can fall to 0 but not below.
    return won ? std::max<int64_t>(points, 1) : -std::min(points, rating);
}

/// Draws from the rivals whose rating is nearest to the player's, and lists them from the weakest.
void OfferRivals(Turn& turn) {
    const GameSettingsPVP& pvp = *turn.Settings().pvp;
    const auto ratingOf = [&](uint32_t index) { return Rivals(turn)[index].rating; };
    std::vector<uint32_t> offer(Rivals(turn).size());
    std::iota(offer.begin(), offer.end(), 0);
    std::ranges::stable_sort(offer, {},
                             [&](uint32_t index) { return std::abs(ratingOf(index) - turn.Rating().total()); });
    offer.resize(std::min<size_t>(offer.size(), pvp.enemyCount));
    // The shuffle has to stand between the two cuts. With an enemyCount of 10 and an
    // enemiesSelectionAmount of 3, it picks any three of the ten nearest; without it the three
    // nearest would come each time.
    std::ranges::shuffle(offer, turn.random);
    offer.resize(std::min<size_t>(offer.size(), pvp.enemiesSelectionAmount));
    std::ranges::stable_sort(offer, {}, ratingOf);

    turn.player.mutable_ladder()->mutable_offered_rivals()->Assign(offer.begin(), offer.end());
    // At least one second ahead, even when the configured period is zero or negative.
    turn.player.mutable_ladder()->set_next_refresh_time(turn.now + std::max(pvp.refreshEnemiesFreePeriod, 1));
}

}  // namespace

// A revenge needs this search by name, because StartBattle takes the attacker's nickname from the
// battle log. The first match wins.
const Rival& RivalNamed(Turn& turn, const std::string& name) {
    const Rival* rival = Find(Rivals(turn), &Rival::name, name);
    Require(rival, "there is no rival " + name);
    return *rival;
}

Client::Enemy Describe(Turn& turn, const Rival& rival) {
    Client::Enemy enemy;
    // RivalsProfile turns this id back into an index, so the two have to change together.
    enemy.set_id(firstRivalId + IndexOf(turn, rival));
    enemy.set_nickname(rival.name);
    enemy.mutable_avatar_id()->set_value(rival.avatarId);
    enemy.set_level(rival.level);
    enemy.set_ladder_position(PositionOf(turn, rival.rating));
    Client::PvpRating& rating = *enemy.mutable_rating();
    rating.set_total(rival.rating);
    rating.set_max(rival.rating);
    // Defence is rounded down and attack takes the rest, so that 1001 splits into 500 and 501 and
    // nothing is lost.
    rating.set_defense(rival.rating / 2);
    rating.set_attack(rival.rating - rating.defense());
    for (const FortBuildingData& building : turn.content.Get<PlayerFortData>(rival.fort).buildings) {
        // A new key starts at 0, so this counts the buildings of each kind. Unplaced ones are
        // included, unlike in Fort::Power.
        ++(*enemy.mutable_buildings())[building.linkToUnit.LinkedObjectId()];
    }
    return enemy;
}

Client::PublicProfile::Race DescribeRace(Turn& turn, const Client::PvpRating& rating, uint32_t power) {
    Client::PublicProfile::Race race;
    race.set_race_id(turn.Settings().player->defaultRace.LinkedObjectId());
    race.set_race_power(power);
    *race.mutable_pvp_rating_current() = rating;
    race.set_pvp_rating_best(rating.max());
    race.set_pvp_league_current(LeagueOf(turn, rating.total()));
    race.set_pvp_league_best(LeagueOf(turn, rating.max()));
    race.set_pvp_ladder_position(PositionOf(turn, rating.total()));
    return race;
}

std::optional<Client::PublicProfile> RivalsProfile(Turn& turn, uint64_t id) {
    // The subtraction is unsigned, so an id below the first rival's wraps to a huge number. One
    // comparison thus turns away ids on both sides of the range.
    if (id - firstRivalId >= Rivals(turn).size()) return std::nullopt;
    const Rival& rival = Rivals(turn)[id - firstRivalId];
    Client::PublicProfile profile;
    profile.set_id(id);
    profile.set_name(rival.name);
    profile.mutable_avatar_id()->set_value(rival.avatarId);
    profile.set_level(rival.level);
    for (const UnitState& unit : turn.content.Get<ProfileState>(rival.army).units) {
        profile.add_units()->set_config_id(unit.linkToUnit.LinkedObjectId());
        profile.mutable_units()->rbegin()->set_level(unit.level);
    }
    const uint32_t power = Fort::Power(turn, turn.content.Get<PlayerFortData>(rival.fort).buildings);
    *profile.add_races() = DescribeRace(turn, Describe(turn, rival).rating(), power);
    return profile;
}

void CatchUp(Turn& turn) {
    Client::UserPvPSummary& summary = *turn.Profile().mutable_user_pvp_summary();
    // Called for its side effect, which is to create the rating when the profile has none.
    summary.mutable_user_rating();
    const GameSettingsPVP& pvp = *turn.Settings().pvp;
    // A season without length would mean a division by zero below, and before the origin no season
    // has begun.
    if (pvp.seasonDurationSeconds <= 0 || turn.now < pvp.seasonsOriginTime) return;

    // A season ends with its playable part, ahead of the next one's start.
    const uint64_t ended = (turn.now - pvp.seasonsOriginTime + pvp.seasonDurationSeconds - pvp.seasonPlayableSeconds) /
                           pvp.seasonDurationSeconds;
    auto& ladder = *turn.player.mutable_ladder();
    // With a duration of 100 and 80 of it playable, the count becomes 1 at 80 after the origin and
    // 2 at 180.
    if (ended == ladder.seasons_ended()) return;
    // Several missed seasons are closed in one step and bring one reward at most. A reward that is
    // already waiting stays when the player has not fought.
    if (ladder.fought_this_season()) summary.set_reward_available(true);
    ladder.set_seasons_ended(ended);
    ladder.set_fought_this_season(false);
}

void StartBattle(Turn& turn, messages::devserver::Battle& battle) {
    const auto& request = battle.request().pvp();
    const auto& offer = turn.player.ladder().offered_rivals();
    if (request.has_revenge_battle_log_id()) {
        const Mail::BattleLog& log = Mail::LogById(turn, request.revenge_battle_log_id());
        Require(log.revenge_state() == Mail::BattleLog::ALLOWED, "there is no revenge for this attack");
        battle.set_rival(IndexOf(turn, RivalNamed(turn, log.attacker().nickname())));
    } else {
        // The request names a slot in the offer, not a rival, so the player can only fight someone
        // who was offered.
        Require(request.has_enemy_slot_index() && std::cmp_less(request.enemy_slot_index(), offer.size()),
                "no such opponent was offered");
        battle.set_rival(offer[static_cast<int>(request.enemy_slot_index())]);
    }

    DescribeDefence(turn, RivalAt(turn, battle.rival()), *battle.mutable_answer());
}

void DescribeDefence(Turn& turn, const Rival& rival, Client::StartBattleResponse& answer) {
    auto& enemy = *answer.mutable_pvp();
    for (const FortBuildingData& building : turn.content.Get<PlayerFortData>(rival.fort).buildings) {
        *enemy.add_enemy_buildings() = Net::ToProtobuf(building);
    }
    for (const UnitState& unit : turn.content.Get<ProfileState>(rival.army).units) {
        *enemy.add_enemy_units() = Net::ToProtobuf(unit);
    }
}

void FinishBattle(Turn& turn, const messages::devserver::Battle& battle, bool won,
                  Client::FinishBattleResponse& answer) {
    // Has to come before SetRating, because the change depends on the rating before the battle.
    // The caller must have put the stars into the answer by now.
    answer.set_ratingdelta(RatingDelta(turn, RivalAt(turn, battle.rival()), won, answer.stars_count()));
    SetRating(turn, turn.Rating().total() + answer.ratingdelta());

    auto& ladder = *turn.player.mutable_ladder();
    ladder.set_fought_this_season(true);
    // The offer stays until the next is asked for, so that the same opponent can be fought again at once.
    ladder.clear_next_refresh_time();
    if (const auto& request = battle.request().pvp(); request.has_revenge_battle_log_id()) {
        // A defeat uses up the revenge as well.
        Mail::LogById(turn, request.revenge_battle_log_id()).set_revenge_state(Mail::BattleLog::DENIED_AS_COMPLETED);
    }
    Quests::Count(turn, {.type = "PlayLadderBattle"});
    if (!won) return;

    ladder.set_victories(ladder.victories() + 1);
    Rewards::Grant(turn, BattleType::PvP, *answer.mutable_drop_items());
    LootBoxes::Award(turn, *answer.mutable_drop_items());
    Quests::Count(turn, {.type = "WinLadderBattle"});
}

Client::GetPvpEnemiesResponse Enemies(Turn& turn, const Client::GetPvpEnemiesRequest& request) {
    if (request.paid_refresh()) Rewards::Pay(turn, turn.Settings().pvp->refreshEnemiesCost);
    // An unpaid call before the refresh time returns the same offer again. An unset time reads as
    // 0 and has always passed, so a new player, or one who has just fought, gets a fresh draw for
    // free.
    if (request.paid_refresh() || turn.now >= turn.player.ladder().next_refresh_time()) OfferRivals(turn);

    Client::GetPvpEnemiesResponse answer;
    answer.set_next_refresh_time(turn.player.ladder().next_refresh_time());
    for (const uint32_t rival : turn.player.ladder().offered_rivals()) {
        Client::Enemy enemy = Describe(turn, RivalAt(turn, rival));
        // Read before the enemy is added, so it equals the place in the offer, which StartBattle
        // expects back as the slot index.
        enemy.set_index(answer.enemies_size());
        *answer.add_enemies() = enemy;
    }
    return answer;
}

Client::LadderInfoResponse Standings(Turn& turn) {
    Client::LadderInfoResponse answer;
    answer.set_division(LeagueOf(turn, turn.Rating().total()));
    *answer.mutable_user_rating() = turn.Rating();
    auto& rows = *answer.mutable_league_top_players();
    const auto add = [&](uint64_t id, const std::string& name, uint32_t level, const Client::PvpRating& rating) {
        auto& row = *rows.Add();
        row.set_id(id);
        row.set_name(name);
        row.set_level(static_cast<int32_t>(level));
        *row.mutable_rating() = rating;
    };
    const Client::Profile& profile = turn.Profile();
    // The player goes in first, so that the stable sort keeps them ahead of rivals with the same
    // rating.
    add(profile.id().value(), profile.name().value(), profile.level_info().level(), turn.Rating());
    for (const Rival& rival : Rivals(turn)) {
        const Client::Enemy enemy = Describe(turn, rival);
        add(enemy.id(), enemy.nickname(), enemy.level(), enemy.rating());
    }

    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.rating().total() > b.rating().total(); });
    // Every row gets its own place, so equal ratings may stand third and fourth here where
    // PositionOf would call both third.
    for (int index = 0; index < rows.size(); ++index) rows[index].set_ladder_position(index + 1);
    return answer;
}

Client::GetPvpSeasonRewardResponse ClaimSeasonReward(Turn& turn) {
    Require(turn.Profile().user_pvp_summary().reward_available(), "no season reward is waiting");
    turn.Profile().mutable_user_pvp_summary()->set_reward_available(false);

    // The rating is cut only now, because the client shows the final league from it.
    const GameSettingsPVP& pvp = *turn.Settings().pvp;
    Client::GetPvpSeasonRewardResponse answer;
    Rewards::Grant(turn, pvp.GetLeague(LeagueOf(turn, turn.Rating().total())).reward, *answer.mutable_drop_items());
    // With a multiplier of 0.5, a total of 1000 becomes 500, while the maximum stays at its old
    // value.
    SetRating(turn, std::llround(static_cast<double>(turn.Rating().total()) * pvp.seasonResetRatingMultiplier));
    return answer;
}

}  // namespace Vorlen::DevServer::Ladder
