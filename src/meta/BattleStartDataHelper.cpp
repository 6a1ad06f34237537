/*
 * Puts together the data that a battle starts from and sends the player into it. Two private
 * builders lay down the common part, one from the ladder settings and one from a challenge, and
 * the public functions add what differs. Those built on a challenge return `nullopt` when a linked
 * record is not found. Some results still lack the player's units or deck, which
 * `TakePlayerArmyAndGoBattle` or the `Apply` functions fill in just before the battle.
 */
#include "meta/BattleStartDataHelper.h"

#include "core/Helpers/CommandLineArgs.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Interfaces/IScenario.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "data/SharedData/Config/Challenge.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/ProfileState.h"

namespace Vorlen::Meta::BattleStartDataHelper {

namespace {

// The game settings must be loaded before a battle is built, as the result is dereferenced at
// once.
const GameSettings& Settings() {
    return *Services::ConfigManager().GameSettings();
}

UnitStatesWrapper ProfileUnits() {
    return Services::ProfileManager().Units().GetStatesWrapper();
}

int64_t LadderTotal() {
    return Services::ProfileManager().PvPSummary().Value().userRating.total;
}

/// An attack on a fort under the ladder's rules, with nobody on either side yet.
BattleStartData LadderBattle(int64_t totalPvpRating) {
    // The rating is a parameter because a battle bot brings its own, while the other callers pass
    // the profile's. The player has the attacker's win reasons and the enemy the defender's.
    return {.battlefieldLink = Settings().pvp->linkToBattlefield,
            .cardGeneratorLink = Settings().pvp->linkToCardGenerator,
            .battleType = BattleType::PvP,
            .playerData = {.totalPvpRating = totalPvpRating, .winReasons = AttackerWinReasons},
            .enemyData = {.winReasons = DefenderWinReasons},
            .playerBattleDecisionMakerConfig = Settings().player->playerBattleDecisionMaker,
            .playerBattleDecisionMakerStatus = Settings().pvp->battleDecisionMakerStatus};
}

void NameLadderPlayers(BattleStartData& data, const PvpPlayer& enemy) {
    data.playerData.hasPvpEnemy = data.enemyData.hasPvpEnemy = true;
    data.playerData.pvpEnemy = Services::ProfileManager().GetInfoAsPvpPlayer();
    data.enemyData.pvpEnemy = enemy;
}

/// Everything of a challenge but the player's units and deck.
std::optional<BattleStartData> ChallengeBattle(BattleType type, const std::shared_ptr<const Challenge>& challenge) {
    if (!challenge) return std::nullopt;
    const auto enemyProfile = Services::BundlesManager().GetByLink<ProfileState>(challenge->enemyProfile);
    const auto playerFort = GetFortBuildings(challenge->playerFortSaveName);
    const auto enemyFort = GetFortBuildings(challenge->enemyFortSaveName);
    // The forts are tested for a failed lookup, not for being empty: a challenge that names no
    // fort goes on with an empty list of buildings.
    if (!enemyProfile || !playerFort || !enemyFort) return std::nullopt;

    // The enemy's gorlass goes in twice, among the unit states and as the deck's choice. The
    // player's states and deck stay unset for the caller.
    return BattleStartData{.battlefieldLink = challenge->linkToBattlefield,
                           .cardGeneratorLink = challenge->linkToCardGenerator,
                           .battleType = type,
                           .playerData = {.totalPvpRating = LadderTotal(),
                                          .winReasons = challenge->playerWinReasons,
                                          .buildings = *playerFort},
                           .enemyData = {.winReasons = challenge->enemyWinReasons,
                                         .buildings = *enemyFort,
                                         .states = {enemyProfile->units, challenge->enemyGorlass},
                                         .battleDeck = {.gorlass = challenge->enemyGorlass.linkToUnit}},
                           .playerBattleDecisionMakerConfig = Settings().player->playerBattleDecisionMaker,
                           .playerBattleDecisionMakerStatus = challenge->battleDecisionMakerStatus};
}

}  // namespace

std::optional<std::vector<FortBuildingData>> GetFortBuildings(const std::string& fortSaveName) {
    const LinkToPlayerFortData link(fortSaveName);
    // No fort named is a valid case and gives an empty list. Only a named fort that can't be found
    // gives `nullopt`, so callers must keep the two apart.
    if (!link.HasValue()) return std::vector<FortBuildingData>();
    if (const auto fort = Services::BundlesManager().GetByLink<PlayerFortData>(link)) return fort->buildings;
    Log::Error("Can't start the battle: there is no fort '{0}'", fortSaveName);
    return std::nullopt;
}

BattleStartData GetBattleStartData_PVP(const PvpPlayer& enemy) {
    BattleStartData data = LadderBattle(LadderTotal());
    NameLadderPlayers(data, enemy);
    data.playerData.states = ProfileUnits();
    return data;
}

BattleStartData GetBattleStartData_TryBase(std::vector<FortBuildingData> buildings) {
    BattleStartData data = LadderBattle(LadderTotal());
    // The type, battlefield and card generator replace the ladder's. The win reasons and the
    // decision maker's settings stay as the ladder has them.
    data.battleType = BattleType::TryBase;
    data.battlefieldLink = Settings().fort->linkToBattlefieldTryBase;
    data.cardGeneratorLink = Settings().fort->linkToCardGeneratorTryBase;
    // The player's own units stand on both sides, since the base under attack is their own.
    data.playerData.states = data.enemyData.states = ProfileUnits();
    data.enemyData.buildings = std::move(buildings);
    return data;
}

BattleStartData GetBattleStartData_BattleBot(const std::vector<UnitState>& myUnits,
                                             const std::vector<AbilityCardState>& myAbilities, int64_t totalPvpRating) {
    // A bot can't play without a decision maker, so a missing argument throws before anything is
    // built.
    const auto decisionMaker = CommandLineArgs::TryGetString(CommandLineArgs::Name::DecisionMakerConfig);
    if (!decisionMaker) throw std::runtime_error("no DecisionMakerConfig config provided");

    BattleStartData data = LadderBattle(totalPvpRating);
    data.playerBattleDecisionMakerConfig = LinkToBattleDecisionMakerConfig(*decisionMaker);
    data.playerBattleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Enabled;
    data.playerData.states = UnitStatesWrapper(myUnits);

    BattleDeck& deck = data.playerData.battleDeck;
    // The deck takes all ordinary units but only the first gorlass: from unit A, gorlass G,
    // gorlass H and unit B come the units A and B with G. A unit that the config doesn't know is
    // left out of the deck, though its state was passed on above.
    for (const UnitState& state : myUnits) {
        const auto& unit = Services::ConfigManager().GetUnit(state.linkToUnit);
        if (!unit) continue;
        if (!unit->isGorlass) {
            deck.units.push_back(state.linkToUnit);
        } else if (!deck.gorlass.HasValue()) {
            deck.gorlass = state.linkToUnit;
        }
    }
    for (const AbilityCardState& ability : myAbilities) deck.skills.push_back(ability.linkToCard);
    return data;
}

std::optional<BattleStartData> GetBattleStartData_TutorialFakePvP(const LinkToChallenge& link, const PvpPlayer& enemy) {
    auto data = ChallengeBattle(BattleType::TutorialPVP, Services::BundlesManager().GetByLink<Challenge>(link));
    // This makes a challenge look like a ladder fight by naming both players. The player's units
    // and deck are still to be added.
    if (data) NameLadderPlayers(*data, enemy);
    return data;
}

std::optional<BattleStartData> GetBattleStartData_Challenge(const LinkToChallenge& link, uint64_t challengeIndex) {
    const auto challenge = Services::BundlesManager().GetByLink<Challenge>(link);
    auto data = ChallengeBattle(BattleType::Challenge, challenge);
    // `challenge` may be null here. It is followed only when `data` exists, which
    // `ChallengeBattle` ensures by refusing a null challenge.
    const auto profile = data ? Services::BundlesManager().GetByLink<ProfileState>(challenge->playerProfile) : nullptr;
    if (!profile) return std::nullopt;

    data->challengeIndex = challengeIndex;
    data->playerData.states = UnitStatesWrapper(profile->units);
    // Units and deck both come from the challenge, not from the player's own profile. The braces
    // go by position: gorlass, units, skills.
    data->playerData.battleDeck = {challenge->playerDeckGorlass, challenge->playerDeckUnits,
                                   challenge->playerDeckSkills};
    return data;
}

std::optional<BattleStartData> GetBattleStartData_DailyBattle(const LinkToQuest& dailyBattleQuest,
                                                              int32_t selectedDifficultyIndex) {
    const auto quest = Services::BundlesManager().GetByLink<Quest>(dailyBattleQuest);
    if (!quest) return std::nullopt;
    // An index outside the tasks throws instead of giving `nullopt`. The link refers into `quest`,
    // which has to stay alive until the link is copied below.
    const LinkToChallenge& link = quest->tasks.at(selectedDifficultyIndex).challenge;
    auto data = ChallengeBattle(BattleType::DailyBattle, Services::BundlesManager().GetByLink<Challenge>(link));
    if (!data) return std::nullopt;

    data->dailyBattleQuest = dailyBattleQuest;
    data->dailyBattleChallenge = link;
    return data;
}

IPromise<> TakePlayerArmyAndGoBattle(BattleStartData data, std::optional<PlayerArmy> army) {
    // A campaign defence goes straight to battle with the deck already in `data`; an `army` passed
    // in is ignored.
    if (data.battleType == BattleType::CampaignDefense) {
        return Services::Scenario().GoBattle(ApplyDataForCampaignDefense(std::move(data)));
    }

    const ITutorialController& tutorial = Services::TutorialController();
    // The prepare window is passed over only while the tutorial is unfinished and asks for that.
    // When the window opens, the promise is already resolved, so it says nothing about the
    // battle's end.
    if (tutorial.IsTutorialCompleted() || !tutorial.SkipBattlePrepare()) {
        Services::MetaUI().ShowBattlePrepareWindow(data);
        return Deferred<>::Resolved();
    }

    // An army given by the caller comes before the one saved in the profile. The gorlass slot is
    // opened before the deck is taken from it.
    if (!army) army = Services::ProfileManager().GetPlayerArmy();
    army->availableGorlassSlot = true;
    return Services::Scenario().GoBattle(ApplyPlayerSelection(std::move(data), army->GetAsDeck()));
}

BattleStartData ApplyPlayerSelection(BattleStartData data, BattleDeck playerDeck) {
    data.playerData.states = ProfileUnits();
    data.playerData.battleDeck = std::move(playerDeck);
    return data;
}

// Only the unit states are refreshed from the profile; unlike `ApplyPlayerSelection`, this keeps
// the deck.
BattleStartData ApplyDataForCampaignDefense(BattleStartData data) {
    data.playerData.states = ProfileUnits();
    return data;
}

// Call this after `ApplyPlayerSelection` or `ApplyDataForCampaignDefense`, not before: both
// replace the player's states, and the added gorlass would be lost.
BattleStartData AddTutorialGorlassToBattleStartData(BattleStartData data) {
    const UnitState gorlass = Services::TutorialController().TutorialGorlass();
    data.playerData.states.AddState(gorlass);
    data.playerData.battleDeck.gorlass = gorlass.linkToUnit;
    return data;
}

}  // namespace Vorlen::Meta::BattleStartDataHelper
