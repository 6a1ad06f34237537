/*
 * Passes one campaign player's settings to Fields, from its type and level through its battle
 * behaviour to its look on the map. The sector settings have a Describe of their own, so the whole
 * list goes in as one field. Material and Sprite are only declared in the header, so their
 * definitions are included here.
 */
#include "data/SharedData/Config/CampaignPlayerConfig.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Vorlen::inline Data {

void CampaignPlayerConfig::PngSectorSetting::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("containsCapital", containsCapital);
}

// The strings are independent of the members: renaming a member leaves its field's name as it was,
// and a new member needs a line here to become a field.
void CampaignPlayerConfig::Describe(Fields& fields) {
    fields.Add("playerType", playerType);
    fields.Add("playerLevel", playerLevel);
    fields.Add("raceId", raceId);
    fields.Add("pngPersonalSectors", pngPersonalSectors);
    fields.Add("enemyAI", enemyAI);
    fields.Add("gorlass", gorlass);
    fields.Add("allPlayerUnits", allPlayerUnits);
    fields.Add("pawnMoveStunDuration", pawnMoveStunDuration);
    fields.Add("pawnDeathStunDuration", pawnDeathStunDuration);
    fields.Add("reconquerOnly", reconquerOnly);
    fields.Add("initialPawnMoveStun", initialPawnMoveStun);
    fields.Add("conquerablePlayers", conquerablePlayers);
    fields.Add("provinceUpgradeChanceCoefficient", provinceUpgradeChanceCoefficient);
    fields.Add("enemyGorlassUpgradeToNextLevelChances", enemyGorlassUpgradeToNextLevelChances);
    fields.Add("nameKey", nameKey);
    fields.Add("campaignMapColor", campaignMapColor);
    fields.Add("sectorMaterialIdleNormal", sectorMaterialIdleNormal);
    fields.Add("sectorMaterialIdleCapital", sectorMaterialIdleCapital);
    fields.Add("sectorMaterialSelected", sectorMaterialSelected);
    fields.Add("gorlassIcon", gorlassIcon);
    fields.Add("capitalIcon", capitalIcon);
}

}  // namespace Vorlen::inline Data
