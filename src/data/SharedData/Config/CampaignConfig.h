/*
 * Holds the settings of one campaign: its battles and rewards, its sectors and players, and what
 * its map is drawn with. The nested structs are parts of that data, each with its own Describe.
 * Sectors and players sit in vectors and are reached by id or type through the look-ups. Pictures
 * are shared pointers to const objects, so they can be used by others too and can't be modified
 * from here.
 */
#pragma once

#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/CampaignPlayerConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/MapSector.h"
#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Engine {
// Declarations are enough here, as the struct holds these types only through std::shared_ptr.
class Sprite;
class Texture;
}  // namespace Vorlen::inline Engine

namespace Vorlen::inline Data {

/// One campaign's map.
struct CampaignConfig {
    struct CampaignLootBox {
        LinkToLootBox linkToLootBox;
        int32_t winsToGet = 0;

        void Describe(Fields& fields);
    };

    // The plain and the raid battles below have a battlefield and a card generator each; defence
    // adds the cards to start with.
    struct DefenseConfig {
        LinkToBattlefield linkToBattlefield;
        LinkToCardGenerator linkToCardGenerator;
        std::vector<LinkToCard> initialCards;

        void Describe(Fields& fields);
    };

    struct Detail {
        std::shared_ptr<const Sprite> sprite;
        float drawingDiameter = 0;

        void Describe(Fields& fields);
    };

    bool userCapitalsConquerable = false;
    std::vector<CampaignLootBox> campaignLootBoxes;
    LinkToLootBox campaignCompleteReward;
    LinkToBattlefield linkToBattlefield;
    LinkToCardGenerator linkToCardGenerator;
    LinkToBattlefield linkToBattlefieldRaid;
    LinkToCardGenerator linkToCardGeneratorRaid;
    DefenseConfig defenseConfig;
    float edgeSize = 0.3f;
    // Ids should be unique, as GetProvinceConfig stops at the first match and never reaches a
    // later duplicate.
    std::vector<MapSector> sectors;
    std::vector<CampaignPlayerConfig> playersConfig;
    int32_t autoDefenceChanceModifier = 76;
    BattleDecisionMakerConfig::Status battleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Disabled;

    std::shared_ptr<const Sprite> planetSprite;
    std::shared_ptr<const Texture> sectorsTexture;  ///< Its pixels' colours mark the sectors.
    std::shared_ptr<const Sprite> backgroundSprite;
    Vector2Int mapSize;
    float mapMarkerDiameter = 0;
    Vector2 mapPoiFromMarkerOffset;
    int32_t mapNoiseAmount = 0;
    int32_t mapNoiseGeneratorSeed = 0;
    float mapNoiseOverlapCheckStrength = 1;
    std::vector<Detail> poiDetailsBank;
    std::vector<Detail> noiseDetailsBank;

    /// These two log a missing entry and give null.
    const CampaignPlayerConfig* GetPlayerConfig(CampaignPlayerType playerType) const;
    // The id is compared with MapSector::id and is no index into sectors.
    const MapSector* GetProvinceConfig(uint32_t sectorId) const;

    // The colour has to match one in a player's pngPersonalSectors almost exactly, alpha included;
    // otherwise the result is Neutral.
    CampaignPlayerType GetOwnerOfTextureColor(Color color) const;

    // A link with the id "North" gives "#North_name".
    static std::string GetKeyName(const LinkToCampaign& link) { return "#" + link.LinkedObjectId() + "_name"; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
