/*
 * Lists the fields of the campaign records by name for a Fields object. CampaignStateData is the
 * root, and the provinces, players and loot box progress that it adds have Describe functions of
 * their own, down to a player's pawn. The names are plain strings, so renaming a member does not
 * rename its field.
 */
#include "data/SharedData/Campaign/CampaignStateData.h"

namespace Vorlen::inline Data {

void BattleLootBoxState::Describe(Fields& fields) {
    fields.Add("lootBoxLink", lootBoxLink);
    fields.Add("currentValue", currentValue);
    fields.Add("requiredValue", requiredValue);
}

void ProvinceState::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("level", level);
    fields.Add("race", race);
    fields.Add("ownerId", ownerId);
    fields.Add("fortSaveId", fortSaveId);
}

void CampaignPlayerState::Pawn::Describe(Fields& fields) {
    fields.Add("currentProvince", currentProvince);
    fields.Add("targetProvince", targetProvince);
    fields.Add("action", action);
}

void CampaignPlayerState::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("playerType", playerType);
    fields.Add("units", units);
    fields.Add("race", race);
    fields.Add("capitalProvinceId", capitalProvinceId);
    // Optional, so a player may have no pawn at all, which differs from a pawn whose fields are
    // all zero.
    fields.Add("pawn", pawn);
}

void CampaignStateData::Describe(Fields& fields) {
    fields.Add("campaignLink", campaignLink);
    fields.Add("isCompleted", isCompleted);
    fields.Add("provinces", provinces);
    fields.Add("players", players);
    fields.Add("battleLootBoxState", battleLootBoxState);
    fields.Add("adaptationLevel", adaptationLevel);
}

}  // namespace Vorlen::inline Data
