/*
 * Holds what sets one player of the map apart: its forces, its rules for conquest and its
 * appearance. CampaignConfig finds an entry by playerType and goes from a texture's colour to a
 * player through pngPersonalSectors.
 */
#pragma once

#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Color.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Material;
class Sprite;
}  // namespace Vorlen::inline Engine

namespace Vorlen::inline Data {

/// One player of a campaign's map.
struct CampaignPlayerConfig {
    /// A colour of the map's texture that marks this player's sectors.
    struct PngSectorSetting {
        // Compared on all four channels, so the alpha has to match as well.
        Color color;
        bool containsCapital = false;

        void Describe(Fields& fields);
    };

    // The key for CampaignConfig::GetPlayerConfig, which finds only the first of two entries with
    // the same type.
    CampaignPlayerType playerType{};
    int32_t playerLevel = 0;
    int32_t raceId = 0;
    // A colour should appear under one player only, since the first player with a match counts as
    // the owner.
    std::vector<PngSectorSetting> pngPersonalSectors;
    LinkToEnemyAISetup enemyAI;
    LinkToUnit gorlass;
    LinkToUnitGroup allPlayerUnits;
    int32_t pawnMoveStunDuration = 0;
    int32_t pawnDeathStunDuration = 1;
    bool reconquerOnly = false;
    int32_t initialPawnMoveStun = 0;
    std::vector<CampaignPlayerType> conquerablePlayers;
    float provinceUpgradeChanceCoefficient = 0.5f;
    std::vector<int32_t> enemyGorlassUpgradeToNextLevelChances{50, 30, 10};

    std::string nameKey = "#some_player";
    Color campaignMapColor{1, 0, 1, 1};
    std::shared_ptr<const Material> sectorMaterialIdleNormal;
    std::shared_ptr<const Material> sectorMaterialIdleCapital;
    std::shared_ptr<const Material> sectorMaterialSelected;
    std::shared_ptr<const Sprite> gorlassIcon;
    std::shared_ptr<const Sprite> capitalIcon;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
