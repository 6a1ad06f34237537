/*
 * Answers two lookups for the fort, the starting rotation of a building and the stats to show for
 * a building type, and names the fort's fields. Both lookups scan a configured list from the front
 * and take the first match. Both also have a result for a type that isn't listed: the default
 * rotation or an empty set of stats.
 */
#include "data/SharedData/Config/GameSettingsFort.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsFort);

int32_t GameSettingsFort::GetStartBuildingRotation(const LinkToBuildingUpgrade& buildingType) const {
    const auto found = std::ranges::find(buildingRotations, buildingType, &StartBuildingRotation::type);
    // An entry with rotation 0 still counts as found, so a building can keep 0 even when the
    // default is another angle.
    return found != buildingRotations.end() ? found->rotation : defaultBuidingRotation;
}

GameSettingsFort::BasicBuildingStatsToShow GameSettingsFort::GetBasicBuildingStatsToShow(UnitType buildingType) const {
    // One entry serves several building types, so the search goes into each entry's own list. If a
    // type stands in two entries, their icons aren't merged.
    for (const BasicBuildingStatsToShow& entry : statsToShow) {
        if (std::ranges::count(entry.buildingTypes, buildingType) > 0) return entry;
    }
    return {};
}

void GameSettingsFort::BasicBuildingStatIcon::Describe(Fields& fields) {
    fields.Add("parameter", parameter);
    fields.Add("icon", icon);
}

void GameSettingsFort::BasicBuildingStatsToShow::Describe(Fields& fields) {
    fields.Add("buildingTypes", buildingTypes);
    fields.Add("statsToShow", statsToShow);
}

void GameSettingsFort::StartBuildingRotation::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("rotation", rotation);
}

void GameSettingsFort::Describe(Fields& fields) {
    fields.Add("fortManagerSceneLink", fortManagerSceneLink);
    fields.Add("unitsForShop", unitsForShop);
    fields.Add("gridCasterRotationRefreshTriggerThreshold", gridCasterRotationRefreshTriggerThreshold);
    fields.Add("gridCasterMoveRefreshTriggerThreshold", gridCasterMoveRefreshTriggerThreshold);
    fields.Add("linkToBattlefieldTryBase", linkToBattlefieldTryBase);
    fields.Add("linkToCardGeneratorTryBase", linkToCardGeneratorTryBase);
    fields.Add("resourcesToListenToUpdateNotifications", resourcesToListenToUpdateNotifications);
    // The same key is used inside each entry for its icons; this one is the outer list of entries.
    fields.Add("statsToShow", statsToShow);
    fields.Add("buildingRotations", buildingRotations);
    fields.Add("defaultBuidingRotation", defaultBuidingRotation);
    fields.Add("buildAreaDefault", buildAreaDefault);
    fields.Add("buildAreaWidthPerHeadquaterLevel", buildAreaWidthPerHeadquaterLevel);
    fields.Add("duplicateProductionConfig", duplicateProductionConfig);
    fields.Add("totemDefaultFullness", totemDefaultFullness);
}

}  // namespace Vorlen::inline Data
