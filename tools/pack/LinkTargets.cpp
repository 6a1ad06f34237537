/*
 * Tells whether the asset that a link leads to is of a sort the game can use there. A constant
 * table maps a kind of link to a test and to words for what the test wants. WantedByLink looks the
 * kind up, runs its test on the loaded asset, and returns the words only when the test fails.
 * Packer asks once everything has been read and puts the words into its refusal. A new kind of
 * link goes unchecked until it has a row in the table.
 */
#include "pack/LinkTargets.h"

#include "data/L10n/L10nSheet.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Battlefield.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "data/SharedData/Config/CardGroup.h"
#include "data/SharedData/Config/Challenge.h"
#include "data/SharedData/Config/EnemyAISetup.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/MailTemplate.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/Config/Race.h"
#include "data/SharedData/Config/Resource.h"
#include "data/SharedData/Config/ShopLot.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitFamily.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/Perk.h"
#include "data/SharedData/ProfileState.h"
#include "data/SharedData/Skill.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "presentation/View/Perks/PerkViewBase.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/VFXStatusEffectsHandler.h"

namespace Vorlen::Pack {

namespace {

using Presentation::PerkViewBase;
using Presentation::SkillViewBase;
using Presentation::VFXStatusEffect;

// One row of the table. `wanted` carries its own article because Packer puts it straight after
// "which is not", as in "which is not a Card".
struct Target {
    std::string_view wanted;
    // A plain function pointer is enough, since `Is<T>` and `Carries<T>` keep no state.
    bool (*fits)(const AnyAsset&);
};

// Fits when the asset itself holds a T, which suits records, sounds and templates taken as a
// whole.
template <class T>
bool Is(const AnyAsset& asset) {
    return asset.As<T>() != nullptr;
}

/// A template whose root carries a T.
template <class T>
bool Carries(const AnyAsset& asset) {
    // Null for an asset that is not a template, so a record linked where a template is wanted
    // fails the test instead of reaching Root().
    const auto held = asset.As<Template>();
    return held && held->Root().GetComponent<T>();
}

/// What every lookup of each kind asks for. A kind of template that is taken as several components asks only for a
/// template.
const std::map<std::string_view, Target> targets = {
    {"LinkToAudioClip", {"a sound", Is<AudioClip>}},
    {"LinkToBattleDecisionMakerConfig", {"a BattleDecisionMakerConfig", Is<BattleDecisionMakerConfig>}},
    {"LinkToBattlefield", {"a Battlefield", Is<Battlefield>}},
    {"LinkToBuildingUpgrade", {"a BuildingUpgrade", Is<BuildingUpgrade>}},
    {"LinkToCampaign", {"a CampaignConfig", Is<CampaignConfig>}},
    {"LinkToCard", {"a Card", Is<Card>}},
    {"LinkToCardGenerator", {"a CardGenerator", Is<CardGenerator>}},
    {"LinkToCardGroup", {"a CardGroup", Is<CardGroup>}},
    {"LinkToChallenge", {"a Challenge", Is<Challenge>}},
    {"LinkToDecisionMakerAbilitiesConfig", {"a DecisionMakerAbilitiesConfig", Is<DecisionMakerAbilitiesConfig>}},
    {"LinkToEnemyAISetup", {"an EnemyAISetup", Is<EnemyAISetup>}},
    {"LinkToL10nSheet", {"an L10nSheet", Is<L10nSheet>}},
    {"LinkToLootBox", {"a LootBox", Is<LootBox>}},
    {"LinkToMailTemplate", {"a MailTemplate", Is<MailTemplate>}},
    {"LinkToPerk", {"a template with a Perk", Carries<Perk>}},
    {"LinkToPerkTemplate", {"a template with a PerkViewBase", Carries<PerkViewBase>}},
    {"LinkToPlayerFortData", {"a PlayerFortData", Is<PlayerFortData>}},
    {"LinkToProfileState", {"a ProfileState", Is<ProfileState>}},
    {"LinkToQuest", {"a Quest", Is<Quest>}},
    {"LinkToRace", {"a Race", Is<Race>}},
    {"LinkToResource", {"a Resource", Is<Resource>}},
    {"LinkToResourceGroup", {"a ResourceGroup", Is<ResourceGroup>}},
    {"LinkToScene", {"a scene", Is<Template>}},
    {"LinkToShopLot", {"a ShopLot", Is<ShopLot>}},
    {"LinkToSkill", {"a template with a Skill", Carries<Skill>}},
    {"LinkToSkillTemplate", {"a template with a SkillViewBase", Carries<SkillViewBase>}},
    {"LinkToUnit", {"a Unit", Is<Unit>}},
    {"LinkToUnitFamily", {"a UnitFamily", Is<UnitFamily>}},
    {"LinkToUnitGroup", {"a UnitGroup", Is<UnitGroup>}},
    {"LinkToUnitLevels", {"a UnitLevels", Is<UnitLevels>}},
    {"LinkToUnitTemplate", {"a template", Is<Template>}},
    {"LinkToVFXEffect", {"a template with a VFXStatusEffect", Carries<VFXStatusEffect>}},
};

}  // namespace

// For "LinkToCard" and an asset holding a Unit, `Is<Card>` fails and the result is "a Card"; for a
// Card it is empty. The view points at a string literal, so it outlives the call.
std::string_view WantedByLink(std::string_view kind, const AnyAsset& asset) {
    const auto found = targets.find(kind);
    // A kind without a row counts as fitting. That test must come first, since `found` cannot be
    // read when it is the end.
    return found == targets.end() || found->second.fits(asset) ? "" : found->second.wanted;
}

}  // namespace Vorlen::Pack
