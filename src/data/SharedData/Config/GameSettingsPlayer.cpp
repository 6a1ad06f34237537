/*
 * Resolves an avatar id to a picture for one side of the battle, and names the player's fields.
 * GetAvatar calls Find on the player's avatars first and, for the right side, a second time on the
 * enemy's. The two lists are tied by picture name alone, so their order and lengths may differ.
 */
#include "data/SharedData/Config/GameSettingsPlayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsPlayer);

namespace {

std::shared_ptr<const Sprite> Find(const std::vector<std::shared_ptr<const Sprite>>& avatars, std::string_view id) {
    const auto found =
        std::ranges::find_if(avatars, [id](const auto& avatar) { return avatar && avatar->Name() == id; });
    return found == avatars.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<const Sprite> GameSettingsPlayer::GetAvatar(std::string_view id, Factions side) const {
    auto avatar = Find(playerAvatars, id);
    // The list is checked because front() on an empty vector is undefined. With no avatars, or
    // with a null first entry, the result stays null and is returned as such below.
    if (!avatar && !playerAvatars.empty()) avatar = playerAvatars.front();
    if (!avatar || side != Factions::Right) return avatar;
    // Searches by the name of the picture found and not by id, since the two differ after the
    // fallback: an unknown id on the right side gets the enemy picture of the first player avatar.
    auto enemy = Find(enemyAvatars, avatar->Name());
    return enemy ? enemy : avatar;
}

void GameSettingsPlayer::UnitGroupForRace::Describe(Fields& fields) {
    fields.Add("race", race);
    fields.Add("unitGroup", unitGroup);
    fields.Add("gorlassGroup", gorlassGroup);
}

void GameSettingsPlayer::RacePowerCalculationParams::Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("n", n);
    fields.Add("k", k);
}

void GameSettingsPlayer::Describe(Fields& fields) {
    fields.Add("playerDropPerLevel", playerDropPerLevel);
    fields.Add("firstStartCampaigns", firstStartCampaigns);
    fields.Add("cycledCampaigns", cycledCampaigns);
    fields.Add("playerFortDefaultData", playerFortDefaultData);
    fields.Add("availableUnitSlots", availableUnitSlots);
    fields.Add("availableSkillSlots", availableSkillSlots);
    fields.Add("defaultRace", defaultRace);
    fields.Add("unitGroupsForRaces", unitGroupsForRaces);
    fields.Add("playerBattleDecisionMaker", playerBattleDecisionMaker);
    fields.Add("racePowerCalculationParams", racePowerCalculationParams);
    fields.Add("playerAvatars", playerAvatars);
    fields.Add("enemyAvatars", enemyAvatars);
    fields.Add("availableFamilies", availableFamilies);
    fields.Add("fallbackUnitLevels", fallbackUnitLevels);
    fields.Add("dustResource", dustResource);
}

}  // namespace Vorlen::inline Data
