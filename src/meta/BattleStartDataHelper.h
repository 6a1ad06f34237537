#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/DTO/PlayerArmy.h"

namespace Vorlen::inline Data {
struct CampaignConfig;
struct CampaignPlayerConfig;
struct ProvinceInfoFull;
}  // namespace Vorlen::inline Data

/// Builds what each kind of battle starts from. The id and the seed are left for the scenario to fill in. A builder
/// that needs a record which the content lacks logs that, and gives nothing.
namespace Vorlen::Meta::BattleStartDataHelper {

inline const std::vector<BattleObjectives> AttackerWinReasons{BattleObjectives::destroy_enemy_hq};
inline const std::vector<BattleObjectives> DefenderWinReasons{BattleObjectives::kill_enemy_gorlass,
                                                              BattleObjectives::time_out};

/// The enemy's fort and units come with the server's answer to the registration.
BattleStartData GetBattleStartData_PVP(const PvpPlayer& enemy);
/// The player attacks these buildings, which the player's own units defend.
BattleStartData GetBattleStartData_TryBase(std::vector<FortBuildingData> buildings);
/// Throws when the command line names no decision maker.
BattleStartData GetBattleStartData_BattleBot(const std::vector<UnitState>& myUnits,
                                             const std::vector<AbilityCardState>& myAbilities, int64_t totalPvpRating);

std::optional<BattleStartData> GetBattleStartData_TutorialFakePvP(const LinkToChallenge& link, const PvpPlayer& enemy);
std::optional<BattleStartData> GetBattleStartData_Challenge(const LinkToChallenge& link, uint64_t challengeIndex);
/// Throws `std::out_of_range` for a difficulty that the quest does not have.
std::optional<BattleStartData> GetBattleStartData_DailyBattle(const LinkToQuest& dailyBattleQuest,
                                                              int32_t selectedDifficultyIndex);
std::optional<BattleStartData> GetBattleStartData_Campaign(BattleType type, uint32_t provinceId,
                                                           CampaignPlayerType opponentType);

/// Opens the battle preparation, or starts the battle at once where the player has nothing to choose.
IPromise<> TakePlayerArmyAndGoBattle(BattleStartData data, std::optional<PlayerArmy> army = {});
IPromise<> BattleStart_Campaign(BattleType type, uint32_t provinceId, CampaignPlayerType opponentType);

BattleStartData ApplyPlayerSelection(BattleStartData data, BattleDeck playerDeck);
/// The defender plays no deck.
BattleStartData ApplyDataForCampaignDefense(BattleStartData data);
BattleStartData AddTutorialGorlassToBattleStartData(BattleStartData data);

/// Draws the units by weight, and puts the cheapest per head first.
BattleDeck GenerateDeckForEnemyAI(const LinkToEnemyAISetup& setupLink, const LinkToUnit& gorlass, int32_t randomSeed);
/// What that opponent brings to a defence or a counter battle there.
BattleDeck GenerateDeckForProvince(const ProvinceInfoFull& province, const CampaignPlayerConfig& opponent);
/// Its place among the first campaigns and then the cycled ones; -1 when it is in neither list.
int32_t GetCampaingIndex(const CampaignConfig& campaign);

/// The buildings of a canned fort; none for an empty name.
std::optional<std::vector<FortBuildingData>> GetFortBuildings(const std::string& fortSaveName);

}  // namespace Vorlen::Meta::BattleStartDataHelper
