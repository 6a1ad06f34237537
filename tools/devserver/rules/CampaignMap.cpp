/*
 * Keeps the rules of the campaign map: who owns which province, which battles the player may
 * fight, and how the computer heroes move. SetUp fills the saved state from the config once; after
 * that BattleFor names the kind of battle and EndBattle applies its result, then lets each hero
 * act and aim. A hero announces its target one battle ahead, which gives the player the chance to
 * beat it off. The map works directly on the profile's campaign, while the heroes' rest is stored
 * in the player's record.
 */
#include "devserver/rules/CampaignMap.h"

#include "data/SharedData/Config/UnitGroup.h"

namespace Vorlen::DevServer {

namespace {

using Pawn = Client::Campaign::Player::Pawn;

// AddSide casts the other way, so the two enums must keep the same numbers.
CampaignPlayerType TypeOf(const Client::Campaign::Player& side) {
    return static_cast<CampaignPlayerType>(side.type());
}

bool IsComputer(CampaignPlayerType type) {
    return type != CampaignPlayerType::Neutral && type != CampaignPlayerType::User;
}

// A standing hero targets its own province. HeroTargeting therefore finds it there, and BattleFor
// can offer a counter-attack on it.
void Stand(Pawn& pawn, uint32_t province) {
    pawn.set_current_sector(province);
    pawn.set_target_sector(province);
    pawn.set_action(Pawn::STOP);
}

}  // namespace

CampaignMap::CampaignMap(Turn& turn)
    : turn(turn),
      state(*turn.Profile().mutable_campaign()),
      config(turn.content.Get<CampaignConfig>(LinkToCampaign(state.config_id()))) {}

// Sides come first because Give looks up the owner, and heroes aim last because Covets needs the
// owners of the provinces around them.
void CampaignMap::SetUp() {
    for (const CampaignPlayerConfig& side : config.playersConfig) AddSide(side);
    for (const MapSector& sector : config.sectors) {
        Province& province = *state.add_provinces();
        province.set_id(sector.id);
        province.set_level(sector.startLevel);
        Give(province, SideOf(sector.defaultOwner));
    }
    for (Side& side : *state.mutable_players()) {
        if (side.has_pawn()) Aim(side);
    }
}

void CampaignMap::AddSide(const CampaignPlayerConfig& sideConfig) {
    Side& side = *state.add_players();
    // The side is already added, so ids start at 1, and a province with an unset owner, 0, matches
    // no side.
    side.set_id(state.players_size());
    side.set_type(static_cast<Side::PlayerType>(sideConfig.playerType));
    side.set_race(sideConfig.raceId);
    // An id that no province has, for a side without a capital.
    side.set_capital_province_id(static_cast<uint32_t>(config.sectors.size()));
    for (const MapSector& sector : config.sectors) {
        if (!sector.containsCapital || sector.defaultOwner != sideConfig.playerType) continue;
        side.set_capital_province_id(sector.id);
        if (IsComputer(sideConfig.playerType) && sideConfig.gorlass.HasValue()) Stand(*side.mutable_pawn(), sector.id);
    }
    // Also overwrites what a side with this id had left in the previous campaign, since ids start
    // again at 1 and the rest outlives the campaign.
    RestOf(side) = sideConfig.initialPawnMoveStun;

    if (!sideConfig.allPlayerUnits.HasValue()) return;
    // Whole division, so levels rise in steps: with player level 5, adaptation 7 and denominator
    // 3, units get 5 + 2 = 7. A denominator of 0 counts as 1.
    const int32_t level =
        sideConfig.playerLevel + state.adaptation_level() / std::max(turn.Settings().campaign->rankDenominator, 1);
    for (const LinkToUnit& link : turn.content.Get<UnitGroup>(sideConfig.allPlayerUnits).GetAllUnits()) {
        DTS::UnitState& unit = *side.add_units();
        unit.set_config_id(link.LinkedObjectId());
        unit.set_level(level);
    }
}

// Owner, race and fort change together, because the fort's save is chosen by the owner's race.
void CampaignMap::Give(Province& province, const Side& owner) {
    province.set_owner_id(owner.id());
    province.set_race(owner.race());
    const MapSector& sector = SectorOf(province.id());
    province.mutable_fort_state()->set_fortsave_id(
        sector.isPassable ? sector.GetFortSaveName(static_cast<int32_t>(owner.race()), false) : "");
}

// Names the battle that the player may fight for the province, or refuses. The player's own land
// can only be defended, and only while a hero targets it. Other land must border the player's; a
// player without land may start at any passable neutral province.
BattleType CampaignMap::BattleFor(uint64_t provinceId) const {
    const Province& province = ProvinceAt(provinceId);
    const Side& owner = OwnerOf(province);
    const bool isTargeted = HeroTargeting(provinceId) != nullptr;
    if (owner.type() == Side::USER) {
        Require(isTargeted, "nobody attacks the province");
        return BattleType::CampaignDefense;
    }

    bool hasProvince = false;
    bool isAdjacent = false;
    for (const Province& own : state.provinces()) {
        if (OwnerOf(own).type() != Side::USER) continue;
        hasProvince = true;
        isAdjacent |= std::ranges::count(SectorOf(own.id()).neighbours, provinceId) > 0;
    }
    Require(SectorOf(province.id()).isPassable && (isAdjacent || (!hasProvince && owner.type() == Side::NEUTRAL)),
            "the province is out of reach");
    // A capital is conquered even with a hero in it. As a counter-attack, the win would only send
    // the hero home to that same capital, which could then not be taken while it stood there.
    return isTargeted && owner.capital_province_id() != provinceId ? BattleType::CampaignCounter
                                                                   : BattleType::CampaignConquest;
}

// The type must come from BattleFor on the same state, because a won defence or counter-attack
// relies on a hero targeting the province. A won raid changes nothing on the map.
void CampaignMap::EndBattle(BattleType type, uint64_t provinceId, bool won) {
    Province& province = ProvinceAt(provinceId);
    if (won && type == BattleType::CampaignConquest) {
        Side& loser = OwnerOf(province);
        // A side that loses its capital loses its hero as well, since there is no home left to
        // send it to.
        if (loser.capital_province_id() == provinceId) loser.clear_pawn();
        Give(province, SideOf(CampaignPlayerType::User));
    } else if (won && type != BattleType::CampaignRaid) {
        SendHome(*HeroTargeting(provinceId));
    }

    // Decided before the heroes act, so a province retaken in the same step does not undo the win.
    state.set_completed(IsWon());
    for (Side& side : *state.mutable_players()) {
        if (side.has_pawn()) Act(side);
    }
}

/// An attack that the player has not beaten off succeeds.
void CampaignMap::Act(Side& hero) {
    Pawn& pawn = *hero.mutable_pawn();
    if (pawn.action() != Pawn::STOP) {
        Province& target = ProvinceAt(pawn.target_sector());
        // Asked again, since the province may have changed hands after the hero aimed. A move
        // through its own land is not coveted and costs no rest.
        if (Covets(hero, target)) {
            Give(target, hero);
            RestOf(hero) = ConfigOf(hero).pawnMoveStunDuration;
        }
        // Enters the target if it is now its own, and otherwise stays where it was.
        Stand(pawn, target.owner_id() == hero.id() ? target.id() : pawn.current_sector());
    }
    Aim(hero);
}

/// Heads a rested hero through its own land for the nearest province that it covets.
void CampaignMap::Aim(Side& hero) {
    // The rest set by Act or SendHome already loses one in the same step. A rest of 2 falls to 1
    // at this battle's end and to 0 at the next, and the hero aims at the third.
    if (RestOf(hero) > 0) {
        --RestOf(hero);
        return;
    }
    Pawn& pawn = *hero.mutable_pawn();
    const uint32_t start = pawn.current_sector();
    // A breadth-first search that remembers, for each province reached, the first step towards it.
    // From province 1, with its own 2 next to it and a coveted 3 behind that, 3 gets the first
    // step 2, so the hero moves to 2 and attacks 3 from there.
    std::map<uint32_t, uint32_t> firstStepTo{{start, start}};
    for (std::deque<uint32_t> open{start}; !open.empty(); open.pop_front()) {
        for (const uint32_t next : SectorOf(open.front()).neighbours) {
            const uint32_t step = open.front() == start ? next : firstStepTo[open.front()];
            // A province already reached keeps its first and shortest way, which also ends the
            // search on maps with loops.
            if (!firstStepTo.emplace(next, step).second) continue;
            if (Covets(hero, ProvinceAt(next))) {
                pawn.set_target_sector(step);
                pawn.set_action(step == next ? Pawn::ATTACK : Pawn::MOVE);
                return;
            }
            // Only the hero's own land is searched further. If nothing is found, the hero keeps
            // standing.
            if (ProvinceAt(next).owner_id() == hero.id()) open.push_back(next);
        }
    }
}

void CampaignMap::SendHome(Side& hero) {
    Stand(*hero.mutable_pawn(), hero.capital_province_id());
    RestOf(hero) = ConfigOf(hero).pawnDeathStunDuration;
}

bool CampaignMap::Covets(const Side& hero, const Province& province) const {
    const MapSector& sector = SectorOf(province.id());
    const Side& owner = OwnerOf(province);
    // Heroes cannot take capitals from their owners, except the player's where the config allows
    // it. A computer hero's home is thus lost only to the player.
    const bool isSafeCapital =
        owner.capital_province_id() == province.id() && !(owner.type() == Side::USER && config.userCapitalsConquerable);
    return sector.isPassable && !isSafeCapital && owner.id() != hero.id() &&
           std::ranges::count(ConfigOf(hero).conquerablePlayers, TypeOf(owner)) > 0 &&
           (!ConfigOf(hero).reconquerOnly || sector.defaultOwner == TypeOf(hero));
}

/// The player holds every computer capital; on a map without any, every province.
bool CampaignMap::IsWon() const {
    // Goes by the default owner, so a capital still counts as a computer's after the player has
    // taken it.
    const auto isComputerCapital = [](const MapSector& sector) {
        return sector.containsCapital && IsComputer(sector.defaultOwner);
    };
    const bool hasCapitals = std::ranges::any_of(config.sectors, isComputerCapital);
    return std::ranges::all_of(config.sectors, [&](const MapSector& sector) {
        // Impassable provinces are left out, since BattleFor refuses them and the map could not be
        // won.
        const bool isNeeded = hasCapitals ? isComputerCapital(sector) : sector.isPassable;
        return !isNeeded || OwnerOf(ProvinceAt(sector.id)).type() == Side::USER;
    });
}

// The id may come straight from a client's request, so an unknown one is refused here rather than
// by the callers.
CampaignMap::Province& CampaignMap::ProvinceAt(uint64_t id) const {
    Province* province = Find(*state.mutable_provinces(), &Province::id, id);
    Require(province, "there is no such province");
    return *province;
}

const MapSector& CampaignMap::SectorOf(uint32_t id) const {
    const MapSector* sector = Find(config.sectors, &MapSector::id, id);
    Require(sector, "the province has no sector");
    return *sector;
}

CampaignMap::Side& CampaignMap::SideOf(CampaignPlayerType type) const {
    Side* side = Find(*state.mutable_players(), TypeOf, type);
    Require(side, "the campaign lacks the player " + EnumName(type));
    return *side;
}

CampaignMap::Side& CampaignMap::OwnerOf(const Province& province) const {
    Side* owner = Find(*state.mutable_players(), &Side::id, province.owner_id());
    Require(owner, "the province has no owner");
    return *owner;
}

const CampaignPlayerConfig& CampaignMap::ConfigOf(const Side& side) const {
    const auto* sideConfig = Find(config.playersConfig, &CampaignPlayerConfig::playerType, TypeOf(side));
    Require(sideConfig, "the campaign player has no settings");
    return *sideConfig;
}

// Returns the first such hero in the order of the sides, or null when there is none.
CampaignMap::Side* CampaignMap::HeroTargeting(uint64_t provinceId) const {
    const auto targetsIt = [&](const Side& side) {
        return side.has_pawn() && side.pawn().target_sector() == provinceId;
    };
    return Find(*state.mutable_players(), targetsIt, true);
}

// Creates a rest of 0 for an id that has none yet. It returns a reference, so callers can set it
// and count it down in place.
int32_t& CampaignMap::RestOf(const Side& hero) const {
    return (*turn.player.mutable_campaign()->mutable_rest())[hero.id()];
}

}  // namespace Vorlen::DevServer
