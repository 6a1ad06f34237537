/*
 * Checks a battle's data against the limits of the content and words the first breach that it
 * meets. Each fort is checked by itself, then both together against the number of units that a
 * battle holds. A replay must first have a known battlefield and card generator, valid sides and
 * no more commands than ticks; the fort limits come last. For the limits an empty result means
 * that none is passed, while the replay check logs the reason and returns false.
 */
#include "battle/DiscreteBattle/BattleRecordCheck.h"

#include <algorithm>
#include <map>

#include "battle/DiscreteBattle/Units/UnitSpots.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Config/Battlefield.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

namespace {

/// As the fort counts them: the buildings that share an upgrade are one kind. A side fights with one fort, of one race.
std::optional<std::string> FindPastLimits(const BattleParticipantData& side, std::string_view whose) {
    IBundlesManager& bundles = Services::BundlesManager();
    // Every building that the content knows is counted here, placed or not; the flag matters only
    // for the battle's total.
    std::map<std::string_view, uint32_t> counts;
    for (const FortBuildingData& building : side.buildings) {
        // The battle leaves out a building that the content lacks.
        const auto unit = bundles.GetByLink<Unit>(building.linkToUnit);
        if (!unit) continue;
        // A soldier, a hero or a rock has no place in a fort, and no limit of its own there.
        if (!IsBuilding(GetUnitTypeGroup(unit->unitType))) {
            return Format("{0} fort holds '{1}', which is no building", whose, building.linkToUnit.LinkedObjectId());
        }
        // Null both when the unit names no upgrade and when the content lacks it. The unit is then
        // a kind of its own, with `UnlimitedBuildingsAmount` as its limit and the default number
        // of slots.
        const auto upgrade =
            unit->buildingUpgrade.HasValue() ? bundles.GetByLink<BuildingUpgrade>(unit->buildingUpgrade) : nullptr;
        const std::string_view kind =
            upgrade ? unit->buildingUpgrade.LinkedObjectId() : building.linkToUnit.LinkedObjectId();
        const uint32_t most = upgrade ? upgrade->GetMostAmount() : UnlimitedBuildingsAmount;
        // The building is counted before the comparison, so with a limit of 2 the third of its
        // kind is refused.
        if (++counts[kind] > most) {
            return Format("{0} fort has more than the {1} buildings of kind '{2}' that a fort may have", whose, most,
                          kind);
        }
        const uint32_t slots = upgrade ? upgrade->GetMostBarrackSlots() : BuildingUpgrade{}.defaultBarrackSlotsAmount;
        if (building.units.size() > slots) {
            return Format("{0} building '{1}' holds {2} units, more than its {3} slots", whose, building.instanceId,
                          building.units.size(), slots);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindPastLimits(const BattleParticipantData& player, const BattleParticipantData& enemy) {
    if (auto past = FindPastLimits(player, "the player's")) return past;
    if (auto past = FindPastLimits(enemy, "the enemy's")) return past;
    // Kinds without an upgrade may each have many; the battle must still hold them all.
    const auto placed = [](const BattleParticipantData& side) {
        // Goes by the flag alone, without looking the buildings up in the content.
        return std::ranges::count(side.buildings, true, &FortBuildingData::placed);
    };
    const auto buildings = static_cast<size_t>(placed(player) + placed(enemy));
    if (buildings > UnitSpots::Capacity) {
        return Format("the forts place {0} buildings, more than the {1} units that a battle holds", buildings,
                      UnitSpots::Capacity);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindPastLimits(const BattleStartData& data) {
    return FindPastLimits(data.playerData, data.enemyData);
}

bool CanReplay(const BattleRecord& record) {
    const auto refuse = [&](std::string_view reason) {
        // Only the first reason is logged, since each use of this returns its false at once.
        Log::Error("Can't replay battle {0}: {1}", record.battleId, reason);
        return false;
    };
    const auto refuseUnknown = [&](std::string_view what, const auto& name) {
        return refuse(Format("unknown {0} '{1}'", what, name));
    };
    IBundlesManager& bundles = Services::BundlesManager();
    if (!bundles.GetByLink<Battlefield>(record.battlefieldLink))
        return refuseUnknown("battlefield", record.battlefieldLink.LinkedObjectId());
    if (!bundles.GetByLink<CardGenerator>(record.cardGeneratorLink)) {
        return refuseUnknown("card generator", record.cardGeneratorLink.LinkedObjectId());
    }
    for (const DeferredSpawn& spawn : record.deferredSpawns) {
        // The value comes from the record, so anything but the two sides is refused.
        if (spawn.faction != Factions::Left && spawn.faction != Factions::Right) {
            return refuseUnknown("side", spawn.faction);
        }
    }
    // Each tick carries out one command at most.
    const int ticks = Services::ConfigManager().GameSettings()->battle->battleDurationTicks;
    // The size is unsigned and `ticks` is signed, and a plain comparison would turn a negative
    // number of ticks into a huge one. With 600 ticks, 600 commands pass and 601 do not.
    if (std::cmp_greater(record.deferredSpawns.size(), ticks)) {
        return refuse(
            Format("it has {0} commands, more than the battle's {1} ticks", record.deferredSpawns.size(), ticks));
    }
    if (const auto past = FindPastLimits(record.playerData, record.enemyData)) return refuse(*past);
    return true;
}

}  // namespace Vorlen::Battle
