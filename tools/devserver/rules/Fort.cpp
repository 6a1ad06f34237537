/*
 * Adds, places, stores and levels the buildings in the player's profile. Found and Buy create
 * entries through Add, which gives out the ids by which the other requests find a building through
 * Owned. The limits come from the content, where a building's unit leads to its upgrade record,
 * and some of them depend on the headquarters' level. Each request makes its checks before it
 * writes to the building, so a refusal leaves that building as it was.
 */
#include "devserver/rules/Fort.h"

#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/Unit.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::DevServer::Fort {

namespace {

const Unit& UnitOf(Turn& turn, const DTS::BuildingState& building) {
    return turn.content.Get<Unit>(LinkToUnit(building.config_id()));
}

DTS::BuildingState& Owned(Turn& turn, const std::string& entityId) {
    DTS::BuildingState* building = Find(*turn.Profile().mutable_buildings(), &DTS::BuildingState::entity_id, entityId);
    Require(building, "the player has no such building");
    return *building;
}

// Works on a copy, since the starting fort comes from shared content. Its id and race are
// overwritten here, so values that the caller puts there have no effect.
DTS::BuildingState& Add(Turn& turn, FortBuildingData building) {
    building.instanceId = std::to_string(turn.NewEntityId());
    building.linkToRace = turn.Settings().player->defaultRace;
    return *turn.Profile().add_buildings() = Net::ToProtobuf(building);
}

}  // namespace

void Found(Turn& turn) {
    const LinkToPlayerFortData fort(turn.Settings().player->playerFortDefaultData);
    for (const FortBuildingData& building : turn.content.Get<PlayerFortData>(fort).buildings) Add(turn, building);
}

uint32_t HeadquartersLevel(Turn& turn) {
    const auto isHeadquarters = [&](const auto& building) { return UnitOf(turn, building).isHeadquarters; };
    // Compares the lambda's answer with true and so finds the first headquarters, placed or not.
    // Without one the level is 0, and the callers apply their limits to that.
    const DTS::BuildingState* headquarters = Find(turn.Profile().buildings(), isHeadquarters, true);
    return headquarters ? headquarters->level() : 0;
}

// Takes a list and not the profile, so that it also serves for the forts of the ladder's rivals.
uint32_t Power(Turn& turn, const std::vector<FortBuildingData>& buildings) {
    uint32_t power = 0;
    for (const FortBuildingData& building : buildings) {
        if (building.placed) power += turn.content.Get<Unit>(building.linkToUnit).power;
    }
    return power;
}

Client::BuyBuildingResponse Buy(Turn& turn, const Client::BuyBuildingRequest& request) {
    const LinkToUnit link(request.config_id());
    Require(std::ranges::count(turn.Settings().fort->unitsForShop, link) > 0, "the building is not for sale");
    const auto& unit = turn.content.Get<Unit>(link);
    // Buildings with the same upgrade record share one limit, even when their units differ, and
    // stored ones count too.
    const auto owned = std::ranges::count_if(turn.Profile().buildings(), [&](const DTS::BuildingState& building) {
        return UnitOf(turn, building).buildingUpgrade == unit.buildingUpgrade;
    });
    Require(owned < turn.content.Get<BuildingUpgrade>(unit.buildingUpgrade).GetMaxAmount(HeadquartersLevel(turn)),
            "the headquarters allows no more of these");
    Rewards::Pay(turn, unit.shopPrice);
    Quests::Count(turn, {.type = "BuyBuilding", .unit = link});

    Client::BuyBuildingResponse answer;
    *answer.mutable_building() = Add(turn, {.linkToUnit = link});
    return answer;
}

Client::PlaceBuildingResponse Place(Turn& turn, const Client::PlaceBuildingRequest& request) {
    DTS::BuildingState& building = Owned(turn, request.building().entity_id());
    // Starts from the player's own record and takes only the position, rotation and units from the
    // request, so that a client cannot change the level or kind of a building by placing it.
    FortBuildingData placed = Net::ToBuilding(building);
    const FortBuildingData wanted = Net::ToBuilding(request.building());
    placed.placed = true;
    placed.position = wanted.position;
    placed.rotation = wanted.rotation;
    placed.units = wanted.units;
    for (const LinkToUnit& unit : placed.units) {
        // An empty slot is allowed. The check works on the copy, before anything is written back.
        Require(!unit.HasValue() || turn.content.Get<Unit>(unit).allowedInsideBarracks, "the unit cannot be quartered");
    }
    building = Net::ToProtobuf(placed);
    Quests::Count(turn, {.type = "PlaceBuilding", .unit = placed.linkToUnit});
    return {};
}

Client::StashBuildingResponse Stash(Turn& turn, const Client::StashBuildingRequest& request) {
    DTS::BuildingState& building = Owned(turn, request.entity_id());
    Require(UnitOf(turn, building).canBeMovedToStore, "the building cannot be stored");
    // Only the flag changes: the position and the quartered units stay in the record.
    building.set_placed(false);
    return {};
}

Client::UpBuildingLevelResponse LevelUp(Turn& turn, const Client::UpBuildingLevelRequest& request) {
    DTS::BuildingState& building = Owned(turn, request.entity_id());
    const auto& upgrade = turn.content.Get<BuildingUpgrade>(UnitOf(turn, building).buildingUpgrade);
    Require(std::cmp_less(building.level(), upgrade.GetMaxAvailableLevel()), "the building has no next level");
    const BuildingUpgradeStage stage = upgrade.GetNextUpgradeStage(building.level());
    for (const auto& [usePlayerLevel, level] : stage.requirements) {
        // Each requirement names either the player's level or the headquarters' level, and all of
        // them have to be met.
        Require((usePlayerLevel ? turn.Profile().level_info().level() : HeadquartersLevel(turn)) >= level,
                "a required level is not reached");
    }
    Rewards::Pay(turn, stage.cost);

    const auto& experience = turn.content.Get<PlayerLevels>();
    // The exponent is the level before the raise, so this has to come before set_level. With a
    // base of 10 and a rate of 2, going from level 3 to 4 brings 80.
    Rewards::AddExperience(
        turn, experience.buildingLevelUpBaseExp * std::pow(experience.buildingLevelUpRateExp, building.level()));
    building.set_level(building.level() + 1);
    Quests::Count(turn, {.type = "UpgradeBuilding", .unit = LinkToUnit(building.config_id())});
    return {};
}

}  // namespace Vorlen::DevServer::Fort
