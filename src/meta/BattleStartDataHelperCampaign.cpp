/*
 * Assembles the start data for campaign battles and draws the enemy decks. `BattleStart_Campaign`
 * has the data built from the profile and the content, then hands it to
 * `TakePlayerArmyAndGoBattle`, or rejects when nothing could be built. The build settles the
 * battlefield first, then the fort, then the win reasons. Only a defence or a counter battle goes
 * on to give the enemy an AI setup and a deck, drawn with a seed that comes from the province.
 */
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/EnemyAISetup.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/MetaRandomizer.h"
#include "meta/BattleStartDataHelper.h"

namespace Vorlen::Meta::BattleStartDataHelper {

namespace {

// Passes count from 0, so up to 1001 are made before the draw gives up.
constexpr int LastDrawingPass = 1000;

// Has to run before `CampaignFort`, which looks up a counter battle's fort by the battlefield link
// set here. Conquest and counter battles share the last branch.
void ChooseBattlefield(BattleStartData& data, const CampaignConfig& campaign) {
    if (data.battleType == BattleType::CampaignRaid) {
        data.battlefieldLink = campaign.linkToBattlefieldRaid;
        data.cardGeneratorLink = campaign.linkToCardGeneratorRaid;
    } else if (data.battleType == BattleType::CampaignDefense) {
        data.battlefieldLink = campaign.defenseConfig.linkToBattlefield;
        data.cardGeneratorLink = campaign.defenseConfig.linkToCardGenerator;
    } else {
        data.battlefieldLink = campaign.linkToBattlefield;
        data.cardGeneratorLink = campaign.linkToCardGenerator;
    }
}

// A counter battle's fort has level 1 whatever the profile holds. In a defence the fort is the
// player's, so it follows the player's headquarters; in a raid or a conquest it takes the
// campaign's buildings level.
uint32_t FortLevel(BattleType type) {
    if (type == BattleType::CampaignCounter) return 1;
    IProfileManager& profile = Services::ProfileManager();
    return type == BattleType::CampaignDefense ? profile.Buildings().GetHeadquaterLevel()
                                               : profile.Campaign().GetBuildingsLevel();
}

// Needs the province's config and its owner's, which the caller checks first. When this gives
// nothing, the caller drops the battle.
std::optional<std::vector<FortBuildingData>> CampaignFort(const BattleStartData& data, const ProvinceInfoFull& info) {
    const GameSettingsCampaign& settings = *Services::ConfigManager().GameSettings()->campaign;
    const std::string name = data.battleType == BattleType::CampaignCounter
                                 ? settings.GetCounterFortForBattlefield(data.battlefieldLink)
                                 : info.provinceConfig->GetFortSaveName(info.provinceOwnerConfig->raceId,
                                                                        data.battleType == BattleType::CampaignRaid);
    if (!LinkHelper::HasValue(name)) {
        Log::Error("Can't start the battle: province {0} has no fort", info.provinceConfig->id);
        return std::nullopt;
    }
    auto buildings = GetFortBuildings(name);
    if (!buildings) return std::nullopt;
    const uint32_t level = FortLevel(data.battleType);
    for (FortBuildingData& building : *buildings) building.level = level;
    return buildings;
}

// Draws without replacement: a drawn entry leaves `remaining`, so it can't come twice, and the
// total weight shrinks with it. When the passes run out with slots still open, the drawn units are
// dropped and the first entries of the list are taken in their order. With fewer entries than
// slots this gives the whole list.
std::vector<LinkToUnit> DrawUnits(const EnemyAISetup& setup, int32_t randomSeed) {
    std::vector<EnemyAISetup::WeightedUnit> remaining = setup.possibleUnits;
    std::vector<LinkToUnit> units;
    const auto isFull = [&] { return std::ssize(units) >= setup.unitSlotsAmount; };

    for (int pass = 0; pass <= LastDrawingPass && !isFull(); ++pass) {
        int32_t totalWeight = 0;
        for (const auto& entry : remaining) totalWeight += entry.rollWeight;
        // Each pass shifts the seed by one more bit to vary the roll. The mask keeps the shift
        // below the seed's 32 bits, so the shifts repeat from pass 32 on.
        int32_t roll = MetaRandomizer::Roll(randomSeed >> (pass & 31), 0, totalWeight, 0);
        // Walks the weights until the roll falls inside one. With weights 5, 3 and 2, a roll of 6
        // passes the first, becomes 1, and picks the second.
        for (auto entry = remaining.begin(); entry != remaining.end(); roll -= entry++->rollWeight) {
            if (roll >= entry->rollWeight) continue;
            units.push_back(entry->unit);
            // Erasing invalidates `entry`, so the loop has to be left right after it.
            remaining.erase(entry);
            break;
        }
    }
    if (isFull()) return units;

    units.clear();
    for (const auto& entry : setup.possibleUnits) {
        if (!isFull()) units.push_back(entry.unit);
    }
    return units;
}

// Whole-number division: a cost of 10 for a squad of 4 gives 2. The floor of 1 on the squad size
// prevents a division by zero. A unit that can't be found counts as 0.
int32_t CostPerHead(const LinkToUnit& link) {
    const auto& unit = Services::ConfigManager().GetUnit(link);
    return unit ? unit->spawnCost / std::max(unit->squadSize, 1) : 0;
}

}  // namespace

std::optional<BattleStartData> GetBattleStartData_Campaign(BattleType type, uint32_t provinceId,
                                                           CampaignPlayerType opponentType) {
    IProfileManager& profile = Services::ProfileManager();
    const ProvinceInfoFull info = profile.Campaign().GetProvinceInfoFull(provinceId);
    const CampaignPlayerState opponent = profile.Campaign().GetPlayerState(opponentType);
    if (!info.campaignConfig || !info.provinceConfig || !info.provinceOwnerConfig) {
        Log::Error("Can't start the battle: the campaign has no province {0}", provinceId);
        return std::nullopt;
    }
    const CampaignConfig& campaign = *info.campaignConfig;
    const GameSettingsPlayer& player = *Services::ConfigManager().GameSettings()->player;

    BattleStartData data{.campaignProvinceId = static_cast<int32_t>(provinceId),
                         .campaignIndex = GetCampaingIndex(campaign),
                         .battleType = type,
                         .playerData = {.totalPvpRating = profile.PvPSummary().Value().userRating.total},
                         .enemyData = {.states = UnitStatesWrapper(opponent.units)},
                         .playerBattleDecisionMakerConfig = player.playerBattleDecisionMaker,
                         .playerBattleDecisionMakerStatus = campaign.battleDecisionMakerStatus};
    ChooseBattlefield(data, campaign);

    const bool playerAttacks = type == BattleType::CampaignRaid || type == BattleType::CampaignConquest;
    const bool enemyAttacks = type == BattleType::CampaignDefense;
    if (!playerAttacks && !enemyAttacks && type != BattleType::CampaignCounter) {
        Log::Error("battle type {0} not implemented", type);
        return data;
    }

    const auto fort = CampaignFort(data, info);
    if (!fort) return std::nullopt;
    (enemyAttacks ? data.playerData : data.enemyData).buildings = *fort;
    // In a counter battle neither side attacks: each wins by the other's hero, or by holding out.
    data.playerData.winReasons = playerAttacks ? AttackerWinReasons : DefenderWinReasons;
    data.enemyData.winReasons = enemyAttacks ? AttackerWinReasons : DefenderWinReasons;
    if (enemyAttacks) data.playerData.startAbilities = campaign.defenseConfig.initialCards;
    if (playerAttacks) return data;

    const CampaignPlayerConfig* const opponentConfig = campaign.GetPlayerConfig(opponent.playerType);
    if (!opponentConfig) return std::nullopt;
    data.enemyAI = opponentConfig->enemyAI;
    data.enemyData.battleDeck = GenerateDeckForProvince(info, *opponentConfig);
    return data;
}

IPromise<> BattleStart_Campaign(BattleType type, uint32_t provinceId, CampaignPlayerType opponentType) {
    auto data = GetBattleStartData_Campaign(type, provinceId, opponentType);
    if (!data) return Deferred<>::Rejected("The battle at province {0} can't be set up", provinceId);
    return TakePlayerArmyAndGoBattle(std::move(*data));
}

BattleDeck GenerateDeckForEnemyAI(const LinkToEnemyAISetup& setupLink, const LinkToUnit& gorlass, int32_t randomSeed) {
    BattleDeck deck{.gorlass = gorlass};
    if (const auto setup = Services::BundlesManager().GetByLink<EnemyAISetup>(setupLink)) {
        deck.units = DrawUnits(*setup, randomSeed);
    }
    // Stable, so units of equal cost per head stay in the order drawn.
    std::ranges::stable_sort(deck.units, {}, CostPerHead);
    return deck;
}

BattleDeck GenerateDeckForProvince(const ProvinceInfoFull& province, const CampaignPlayerConfig& opponent) {
    // Adding the id gives two provinces with the same generated seed different seeds for their
    // decks.
    const int32_t seed = province.GenerateSeed() + static_cast<int32_t>(province.provinceState.id);
    return GenerateDeckForEnemyAI(opponent.enemyAI, opponent.gorlass, seed);
}

// Compares addresses, not contents, so `campaign` must be the very object that the bundles manager
// hands out. Counting runs on from one list to the next: after 3 first campaigns, the second
// cycled one has index 4.
int32_t GetCampaingIndex(const CampaignConfig& campaign) {
    const GameSettingsPlayer& player = *Services::ConfigManager().GameSettings()->player;
    int32_t index = 0;
    for (const auto* list : {&player.firstStartCampaigns, &player.cycledCampaigns}) {
        for (const LinkToCampaign& link : *list) {
            if (Services::BundlesManager().GetByLink<CampaignConfig>(link).get() == &campaign) return index;
            ++index;
        }
    }
    return -1;
}

}  // namespace Vorlen::Meta::BattleStartDataHelper
