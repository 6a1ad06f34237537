/*
 * Chooses the icon that stands for a PvP rating and hands the interface settings to Fields by
 * name. The choice compares the rating's attack to defense ratio with the ratio stored in each
 * icon row and keeps the closest. The rows need no sorting, as the whole list is scanned.
 */
#include "data/SharedData/Config/GameSettingsUI.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsUI);

std::shared_ptr<const Sprite> GameSettingsUI::GetPvpRatingIcon(const PvpRating& rating) const {
    const float ratio = rating.GetAttackToDefenseRatio();
    // Stays null when the list is empty, so callers must be ready for no icon.
    std::shared_ptr<const Sprite> nearest;
    float smallestGap = std::numeric_limits<float>::max();
    for (const PvpRatingIcon& entry : pvpRatingIcons) {
        const float gap = std::abs(entry.attackToDefenseRatio - ratio);
        // The strict comparison lets the earlier row win a tie: with rows at 0.5, 1 and 2, a
        // rating of 1.5 has gaps of 1, 0.5 and 0.5 and gets the icon of row 1. A NaN or infinite
        // gap never passes, so a NaN ratio also ends with null.
        if (gap < smallestGap) {
            smallestGap = gap;
            nearest = entry.icon;
        }
    }
    return nearest;
}

void GameSettingsUI::UnitTypeIcon::Describe(Fields& fields) {
    fields.Add("unitType", unitType);
    fields.Add("sprite", sprite);
}

void GameSettingsUI::UnitParameterIcon::Describe(Fields& fields) {
    fields.Add("unitParameter", unitParameter);
    fields.Add("sprite", sprite);
}

void GameSettingsUI::BuildingParameterIcon::Describe(Fields& fields) {
    fields.Add("buildingParameter", buildingParameter);
    fields.Add("sprite", sprite);
}

void GameSettingsUI::PvpRatingIcon::Describe(Fields& fields) {
    fields.Add("attackToDefenseRatio", attackToDefenseRatio);
    fields.Add("icon", icon);
}

void GameSettingsUI::Describe(Fields& fields) {
    fields.Add("minLoadingVisibility", minLoadingVisibility);
    fields.Add("enemiesSelectionOpponentsCount", enemiesSelectionOpponentsCount);
    fields.Add("enemyFortInfoToShow", enemyFortInfoToShow);
    fields.Add("unitParametersToShow", unitParametersToShow);
    fields.Add("gorlassParametersToShow", gorlassParametersToShow);
    fields.Add("buildingParametersToShow", buildingParametersToShow);
    fields.Add("pvpRatingIcons", pvpRatingIcons);
    fields.Add("unitDeployMarkerScale", unitDeployMarkerScale);
    fields.Add("showEnergyLimit", showEnergyLimit);
}

}  // namespace Vorlen::inline Data
