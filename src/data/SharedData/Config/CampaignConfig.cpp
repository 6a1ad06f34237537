/*
 * Looks up entries of a campaign's map and passes its settings to Fields. Players are found by
 * type and sectors by id, both by linear search, and the results point into the config's own
 * vectors. A colour from the sectors' texture leads to a player by comparison with the colours
 * that each player claims. The header only declares Sprite and Texture, so their definitions are
 * included here, where Describe passes on the pointers to them.
 */
#include "data/SharedData/Config/CampaignConfig.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(CampaignConfig);

namespace {

bool IsNear(Color a, Color b) {
    const Color gap = a - b;
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10f;
}

}  // namespace

const CampaignPlayerConfig* CampaignConfig::GetPlayerConfig(CampaignPlayerType playerType) const {
    const auto found = std::ranges::find(playersConfig, playerType, &CampaignPlayerConfig::playerType);
    // Points into playersConfig, so it is valid only while the config lives and that vector isn't
    // changed.
    if (found != playersConfig.end()) return &*found;
    Log::Error("Can't find config for Campaign player {0}", playerType);
    return nullptr;
}

const MapSector* CampaignConfig::GetProvinceConfig(uint32_t sectorId) const {
    // Goes by the id field, so the position of a sector in the vector doesn't matter.
    const auto found = std::ranges::find(sectors, sectorId, &MapSector::id);
    if (found != sectors.end()) return &*found;
    Log::Error("can't find sector config for sector {0}", sectorId);
    return nullptr;
}

CampaignPlayerType CampaignConfig::GetOwnerOfTextureColor(Color color) const {
    // The order of the players counts: if two of them claim one colour, the earlier one owns it.
    for (const CampaignPlayerConfig& player : playersConfig) {
        for (const auto& sector : player.pngPersonalSectors) {
            if (IsNear(sector.color, color)) return player.playerType;
        }
    }
    // An unclaimed colour gives Neutral without a log entry, unlike the look-ups above.
    return CampaignPlayerType::Neutral;
}

void CampaignConfig::CampaignLootBox::Describe(Fields& fields) {
    fields.Add("linkToLootBox", linkToLootBox);
    fields.Add("winsToGet", winsToGet);
}

void CampaignConfig::DefenseConfig::Describe(Fields& fields) {
    fields.Add("linkToBattlefield", linkToBattlefield);
    fields.Add("linkToCardGenerator", linkToCardGenerator);
    fields.Add("initialCards", initialCards);
}

void CampaignConfig::Detail::Describe(Fields& fields) {
    fields.Add("sprite", sprite);
    fields.Add("drawingDiameter", drawingDiameter);
}

void CampaignConfig::Describe(Fields& fields) {
    fields.Add("userCapitalsConquerable", userCapitalsConquerable);
    fields.Add("campaignLootBoxes", campaignLootBoxes);
    fields.Add("campaignCompleteReward", campaignCompleteReward);
    fields.Add("linkToBattlefield", linkToBattlefield);
    fields.Add("linkToCardGenerator", linkToCardGenerator);
    fields.Add("linkToBattlefieldRaid", linkToBattlefieldRaid);
    fields.Add("linkToCardGeneratorRaid", linkToCardGeneratorRaid);
    fields.Add("defenseConfig", defenseConfig);
    fields.Add("edgeSize", edgeSize);
    fields.Add("sectors", sectors);
    fields.Add("playersConfig", playersConfig);
    fields.Add("autoDefenceChanceModifier", autoDefenceChanceModifier);
    fields.Add("battleDecisionMakerStatus", battleDecisionMakerStatus);
    fields.Add("planetSprite", planetSprite);
    fields.Add("sectorsTexture", sectorsTexture);
    fields.Add("backgroundSprite", backgroundSprite);
    fields.Add("mapSize", mapSize);
    fields.Add("mapMarkerDiameter", mapMarkerDiameter);
    fields.Add("mapPoiFromMarkerOffset", mapPoiFromMarkerOffset);
    fields.Add("mapNoiseAmount", mapNoiseAmount);
    fields.Add("mapNoiseGeneratorSeed", mapNoiseGeneratorSeed);
    fields.Add("mapNoiseOverlapCheckStrength", mapNoiseOverlapCheckStrength);
    fields.Add("poiDetailsBank", poiDetailsBank);
    fields.Add("noiseDetailsBank", noiseDetailsBank);
}

}  // namespace Vorlen::inline Data
