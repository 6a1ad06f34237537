#pragma once

#include "data/SharedData/Config/Links/Link.h"

namespace Vorlen::inline Data {

using LinkToAudioClip = Link<"LinkToAudioClip", "audioClipId">;
using LinkToBattleDecisionMakerConfig =
    Link<"LinkToBattleDecisionMakerConfig", "battleDecisionMakerConfigId", EmptyIdHash::Logged>;
using LinkToBattlefield = Link<"LinkToBattlefield", "battlefieldId">;
using LinkToBuildingUpgrade = Link<"LinkToBuildingUpgrade", "buildingUpgradeId", EmptyIdHash::Logged>;
using LinkToCampaign = Link<"LinkToCampaign", "campaignId">;
using LinkToCard = Link<"LinkToCard", "cardId">;
using LinkToCardGenerator = Link<"LinkToCardGenerator", "cardGeneratorId">;
using LinkToCardGroup = Link<"LinkToCardGroup", "cardGroupId">;
using LinkToChallenge = Link<"LinkToChallenge", "challengeId">;
using LinkToDecisionMakerAbilitiesConfig =
    Link<"LinkToDecisionMakerAbilitiesConfig", "decisionMakerAbilitiesConfigId", EmptyIdHash::Logged>;
using LinkToEnemyAISetup = Link<"LinkToEnemyAISetup", "enemyAISetupId">;
using LinkToL10nSheet = Link<"LinkToL10nSheet", "sheetId", EmptyIdHash::Logged>;
using LinkToLootBox = Link<"LinkToLootBox", "lootBoxId">;
using LinkToMailTemplate = Link<"LinkToMailTemplate", "mailTemplateId">;
using LinkToPerk = Link<"LinkToPerk", "perkId">;
using LinkToPerkTemplate = Link<"LinkToPerkTemplate", "perkTemplateId">;
using LinkToPlayerFortData = Link<"LinkToPlayerFortData", "playerFortDataId">;
using LinkToProfileState = Link<"LinkToProfileState", "profileStateId", EmptyIdHash::Logged>;
using LinkToQuest = Link<"LinkToQuest", "questId">;
using LinkToRace = Link<"LinkToRace", "raceId">;
using LinkToResource = Link<"LinkToResource", "resourceId">;
using LinkToResourceGroup = Link<"LinkToResourceGroup", "resourceGroupId">;
using LinkToScene = Link<"LinkToScene", "sceneId">;
using LinkToShopLot = Link<"LinkToShopLot", "shopLotId", EmptyIdHash::Logged>;
using LinkToSkill = Link<"LinkToSkill", "skillId">;
using LinkToSkillTemplate = Link<"LinkToSkillTemplate", "skillTemplateId">;
using LinkToUnit = Link<"LinkToUnit", "unitId", EmptyIdHash::Logged>;
using LinkToUnitFamily = Link<"LinkToUnitFamily", "unitFamilyId", EmptyIdHash::Logged>;
using LinkToUnitGroup = Link<"LinkToUnitGroup", "unitGroupId">;
using LinkToUnitLevels = Link<"LinkToUnitLevels", "unitLevelsId", EmptyIdHash::Logged>;
using LinkToUnitTemplate = Link<"LinkToUnitTemplate", "unitTemplateId">;
using LinkToVFXEffect = Link<"LinkToVFXEffect", "vfxId", EmptyIdHash::Logged>;

}  // namespace Vorlen::inline Data
