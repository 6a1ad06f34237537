#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/BattleDeck.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/DTO/PvpPlayer.h"
#include "data/SharedData/DTO/UnitStatesWrapper.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// One side of a battle.
struct BattleParticipantData {
    int64_t totalPvpRating = 0;
    bool hasPvpEnemy = false;
    PvpPlayer pvpEnemy;
    std::vector<BattleObjectives> winReasons;
    std::vector<FortBuildingData> buildings;
    UnitStatesWrapper states;
    BattleDeck battleDeck;
    std::vector<LinkToCard> startAbilities;

    void Describe(Fields& fields);
};

/// Everything that a battle starts from.
struct BattleStartData {
    uint64_t battleId = 0;
    LinkToBattlefield battlefieldLink;
    LinkToCardGenerator cardGeneratorLink;
    std::optional<int32_t> campaignProvinceId;
    std::optional<int32_t> campaignIndex;
    std::optional<uint64_t> challengeIndex;
    std::optional<uint64_t> revengeBattleLogId;
    BattleType battleType{};
    LinkToEnemyAISetup enemyAI;
    BattleParticipantData playerData;
    BattleParticipantData enemyData;
    LinkToBattleDecisionMakerConfig playerBattleDecisionMakerConfig;
    BattleDecisionMakerConfig::Status playerBattleDecisionMakerStatus{};
    LinkToQuest dailyBattleQuest;
    LinkToChallenge dailyBattleChallenge;
    int32_t randomSeed = 0;

    /// The player is on the left. A value that is no side is logged and has an empty record.
    const BattleParticipantData& GetDataByFaction(Factions faction) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
