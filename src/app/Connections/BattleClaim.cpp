/*
 * Compares a battle record with what the server handed out and names the first difference as text.
 * FindDifference takes the seed, both sides' units and the enemy's buildings first, then the
 * cards, the spawns and the ladder's rules. An empty optional means agreement, both in the helpers
 * and in the final answer. The card, squad and ladder checks read configs through Services, so the
 * config manager has to be set up before.
 */
#include "app/Connections/BattleClaim.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/GameSettingsPVP.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/base/Format.h"
#include "meta/BattleStartDataHelper.h"

namespace Vorlen::App {

namespace {

/// A unit's id and level count, and their order does not.
std::optional<std::string> UnitsDifference(std::string_view side, std::vector<UnitState> expected,
                                           const UnitStatesWrapper& recorded) {
    for (const UnitState& unit : recorded.GetStates()) {
        const auto match = std::ranges::find(expected, unit);
        if (match == expected.end()) {
            return Format("the {0} has no unit '{1}' of level {2}", side, unit.linkToUnit, unit.level);
        }
        // Each recorded unit uses up one expected entry, so duplicates have to match in number:
        // two recorded units of one id and level against a single expected one fail at the second.
        expected.erase(match);
    }
    // What is left was handed out but not recorded. Only the first of it is named.
    if (expected.empty()) return std::nullopt;
    return Format("the record lacks the {0}'s unit '{1}'", side, expected.front().linkToUnit);
}

/// The order counts: buildings act in it.
std::optional<std::string> BuildingsDifference(const std::vector<FortBuildingData>& expected,
                                               const std::vector<FortBuildingData>& recorded) {
    // The search stops at the first unequal pair or at the end of the shorter list. With A, B
    // expected and A recorded, `building` stands at B; the other way round, only `other` is short
    // of its end.
    const auto [building, other] = std::ranges::mismatch(expected, recorded);
    if (building != expected.end()) return Format("the enemy's building '{0}' differs", building->instanceId);
    if (other != recorded.end()) return Format("the enemy has no building '{0}'", other->instanceId);
    return std::nullopt;
}

/// The record names a card as it was played, which may be the hero's own form of an owned one.
bool OwnsCard(const std::vector<AbilityCardState>& owned, const BattleParticipantData& player, const LinkToCard& card) {
    const auto hero = player.states.TryGetState(player.battleDeck.gorlass);
    // Without the hero's state or config, the owned links are compared as they are.
    const auto config = hero ? Services::ConfigManager().GetUnit(hero->linkToUnit) : nullptr;
    // Each card is taken by value, so that the override works on a copy and the claim keeps its
    // own.
    return std::ranges::any_of(owned, [&](AbilityCardState each) {
        if (config) config->TryOverrideAbilityCard(each.linkToCard, hero->level);
        return each.linkToCard == card;
    });
}

/// The battle places any unit whose state it knows, a second hero too: only the cards on the screen keep to the deck.
bool IsSquadOfDeck(const BattleDeck& deck, const LinkToUnit& unit) {
    if (std::ranges::find(deck.units, unit) == deck.units.end()) return false;
    const auto& config = Services::ConfigManager().GetUnit(unit);
    // A hero is turned down even when the deck lists it among its units, and so is a unit without
    // a config.
    return config && !config->isGorlass;
}

bool FollowsLadderRules(const BattleRecord& record) {
    const GameSettingsPVP& ladder = *Services::ConfigManager().GameSettings()->pvp;
    const BattleParticipantData& player = record.playerData;
    const BattleParticipantData& enemy = record.enemyData;
    // An empty list of spawns passes.
    const auto isPlayersCommand = [](const DeferredSpawn& spawn) {
        return spawn.isUserCommand && spawn.faction == Factions::Left;
    };
    // The claim has no field for the player's buildings and start abilities or for an enemy deck,
    // so a record that brings one of them is turned down.
    return record.battlefieldLink == ladder.linkToBattlefield &&
           record.cardGeneratorLink == ladder.linkToCardGenerator &&
           player.winReasons == Meta::BattleStartDataHelper::AttackerWinReasons &&
           enemy.winReasons == Meta::BattleStartDataHelper::DefenderWinReasons && player.buildings.empty() &&
           player.startAbilities.empty() && enemy.battleDeck.units.empty() && !enemy.battleDeck.gorlass.HasValue() &&
           std::ranges::all_of(record.deferredSpawns, isPlayersCommand);
}

}  // namespace

std::optional<std::string> BattleClaim::FindDifference(const BattleRecord& record) const {
    if (record.randomSeed != randomSeed) return Format("the seed is {0}, not {1}", randomSeed, record.randomSeed);
    if (auto difference = UnitsDifference("player", playerUnits, record.playerData.states)) return difference;
    if (auto difference = UnitsDifference("enemy", enemyUnits, record.enemyData.states)) return difference;
    if (auto difference = BuildingsDifference(enemyBuildings, record.enemyData.buildings)) return difference;
    for (const LinkToCard& card : record.playerData.battleDeck.skills) {
        // Empty card slots are passed over.
        if (card.HasValue() && !OwnsCard(playerCards, record.playerData, card)) {
            return Format("the player has no card '{0}'", card);
        }
    }
    for (const DeferredSpawn& spawn : record.deferredSpawns) {
        if (spawn.linkToUnit.HasValue() && !IsSquadOfDeck(record.playerData.battleDeck, spawn.linkToUnit)) {
            return Format("the deck has no squad '{0}'", spawn.linkToUnit);
        }
    }
    if (!FollowsLadderRules(record)) return "the record does not follow the ladder's rules";
    return std::nullopt;
}

}  // namespace Vorlen::App
