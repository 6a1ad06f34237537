/*
 * Names the fields of the root settings and of the small types declared beside them. Each Describe
 * passes a key together with the member itself, so the string is the name and the member is what
 * Fields works on. The keys are separate from the C++ names, so renaming a member leaves its key
 * as it was.
 */
#include "data/SharedData/Config/GameSettings.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsMeta);
VORLEN_ASSET(GameSettingsShop);
VORLEN_ASSET(GameSettings);

// There is no field to pass on, so the parameter stays unnamed.
void GameSettingsMeta::Describe(Fields&) {}

void GameSettingsShop::Describe(Fields& fields) {
    fields.Add("shopSections", shopSections);
    fields.Add("trackedResource", trackedResource);
}

void GameSettings::MissionDropItems::Describe(Fields& fields) {
    fields.Add("battleType", battleType);
    fields.Add("dropItems", dropItems);
}

// The ten parts from player to inbox go in as shared pointers, the rest as values that this object
// holds itself.
void GameSettings::Describe(Fields& fields) {
    fields.Add("player", player);
    fields.Add("ui", ui);
    fields.Add("fort", fort);
    fields.Add("battle", battle);
    fields.Add("meta", meta);
    fields.Add("campaign", campaign);
    fields.Add("quests", quests);
    fields.Add("pvp", pvp);
    fields.Add("shop", shop);
    fields.Add("inbox", inbox);
    fields.Add("dropsPerBattleMode", dropsPerBattleMode);
    fields.Add("storeUrl", storeUrl);
    fields.Add("rateUsUrl", rateUsUrl);
    fields.Add("licenseAgreementUrl", licenseAgreementUrl);
    fields.Add("privacyPolicyUrl", privacyPolicyUrl);
    fields.Add("playerPersonalDataEraseRequestSendTo", playerPersonalDataEraseRequestSendTo);
    fields.Add("feedbackMailRecipient", feedbackMailRecipient);
    fields.Add("showRateUsAfterBattleVictories", showRateUsAfterBattleVictories);
    fields.Add("showRateUsBeforeSessionNumber", showRateUsBeforeSessionNumber);
}

}  // namespace Vorlen::inline Data
