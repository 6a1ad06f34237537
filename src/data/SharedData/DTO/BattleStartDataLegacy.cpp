/*
 * Turns the flat legacy record into a BattleStartData, in which each side has a block of its own.
 * The record knows its player's units as full states, and the conversion also derives the player's
 * deck from them.
 */
#include "data/SharedData/DTO/BattleStartDataLegacy.h"

#include "data/SharedData/DTO/BattleDeck.h"
#include "data/SharedData/DTO/UnitStatesWrapper.h"

namespace Vorlen::inline Data {

// The record holds no battle type, so the caller has to supply it. Everything is copied out of the
// record, which stays usable afterwards.
BattleStartData BattleStartDataLegacy::Convert(BattleType battleType) const {
    // Leaves deck.units empty for the loop below, which keeps only each unit's link, in the order
    // of playerUnits and with repeats. The full states travel separately in states.
    BattleDeck deck{.gorlass = playerGorlass.linkToUnit, .skills = abilityLinks};
    for (const UnitState& unit : playerUnits) deck.units.push_back(unit.linkToUnit);
    // The enemy side gets just its win reasons and unit states here, with no deck. The decision
    // maker's config and status go to the player's side.
    return {
        .battlefieldLink = battlefieldLink,
        .cardGeneratorLink = cardGeneratorLink,
        .battleType = battleType,
        .playerData = {.totalPvpRating = totalPvpRating,
                       .winReasons = playerWinReasons,
                       .states = UnitStatesWrapper(playerUnits, playerGorlass),
                       .battleDeck = std::move(deck)},
        .enemyData = {.winReasons = enemyWinReasons, .states = UnitStatesWrapper(enemyUnits, enemyGorlass)},
        .playerBattleDecisionMakerConfig = battleDecisionMakerConfig,
        .playerBattleDecisionMakerStatus = battleDecisionMakerStatus,
    };
}

void BattleStartDataLegacy::Describe(Fields& fields) {
    fields.Add("totalPvpRating", totalPvpRating);
    fields.Add("battlefieldLink", battlefieldLink);
    fields.Add("cardGeneratorLink", cardGeneratorLink);
    fields.Add("playerWinReasons", playerWinReasons);
    fields.Add("playerUnits", playerUnits);
    fields.Add("playerGorlass", playerGorlass);
    fields.Add("abilityLinks", abilityLinks);
    fields.Add("battleDecisionMakerConfig", battleDecisionMakerConfig);
    fields.Add("battleDecisionMakerStatus", battleDecisionMakerStatus);
    fields.Add("enemyWinReasons", enemyWinReasons);
    fields.Add("enemyUnits", enemyUnits);
    fields.Add("enemyGorlass", enemyGorlass);
    fields.Add("enemyFortSaveName", enemyFortSaveName);
}

}  // namespace Vorlen::inline Data
