/*
 * Answers questions about the battle: which units stand, whom a unit may attack, what a side must
 * destroy and where there is room to spawn. Unit lookups walk the battle's list or a side's part
 * of it; both still hold the units that died in this tick, so the lookups test for life. Aggro
 * searches go through `spots` instead, and leave notes in the searcher that shorten its next
 * search. Unit configs and win reasons come from the start data, so that has to be in place first.
 */
#include "battle/DiscreteBattle/AbilityIncomeManager.h"
#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Covers/Cover.h"
#include "battle/DiscreteBattle/Covers/CoversTracker.h"
#include "battle/DiscreteBattle/ResourceIncomeManager.h"
#include "battle/DiscreteBattle/ResourceTracker.h"
#include "battle/DiscreteBattle/SpawnAreaController.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/DiscreteBattle/Units/UnitStatGenerator.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "data/SharedData/Battle/EffectOverTime.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/GameSettingsBattle.h"

namespace Vorlen::Battle {

namespace {

/// From the battle's list, or the side's, which holds its units in the same order.
UnitShell* FirstAlive(const UnitList& units, std::optional<Factions> faction, bool (*isWanted)(UnitType)) {
    for (UnitShell* unit : units) {
        // The side is tested even on a side's own list, since the right side's list also serves
        // any faction other than Left. The first match is the one placed earliest.
        const bool onSide = !faction || unit->Faction() == *faction;
        if (onSide && unit->IsLiving() && isWanted(unit->Stats().unitType)) return unit;
    }
    return nullptr;
}

bool IsGorlass(UnitType type) {
    return GetUnitTypeGroup(type) == UnitTypeGroup::SquadUnitGorlass;
}

// Null for a component of another class, which registering and unregistering then pass over with
// no more than a log line.
Cover* AsCover(Component& component) {
    auto* cover = dynamic_cast<Cover*>(&component);
    if (!cover) Log::Info("unknown cover type: {0}", component.ComponentName());
    return cover;
}

}  // namespace

void BattleTracker::SortBySide() {
    left.units.clear();
    right.units.clear();
    // SideOf gives the right side for anything but Left, so a unit of neither side would land
    // there too. Walking the whole list in order keeps each side in the order placed.
    for (UnitShell* unit : units) SideOf(unit->Faction()).units.push_back(unit);
}

void BattleTracker::GetLivingUnits(UnitList& toFill) const {
    // The dead in the list are those of this tick, and few: taking them out by address spares reading every unit.
    toFill = units;
    for (UnitShell* unit : fallen) std::erase(toFill, unit);
}

// Adds to the list without emptying it, unlike GetLivingUnits, so a caller that reuses a list must
// clear it first.
void BattleTracker::GetUnits(std::vector<IBattleUnit*>& toFill) const {
    for (UnitShell* unit : units) {
        if (unit->IsLiving()) toFill.push_back(unit);
    }
}

void BattleTracker::GetUnits(std::vector<IBattleUnit*>& toFill, Factions faction) const {
    for (UnitShell* unit : UnitsOf(faction)) {
        // Between a unit's change of faction and the next SortBySide, the side's list still holds
        // it, so its faction is asked again.
        if (unit->Faction() == faction && unit->IsLiving()) toFill.push_back(unit);
    }
}

// Without a faction this gives the earliest placed living gorlass of either side.
IBattleUnit* BattleTracker::GetGorlassUnit(std::optional<Factions> faction) const {
    return FirstAlive(faction ? UnitsOf(*faction) : units, faction, IsGorlass);
}

// Null once the headquarters has died, even while it is still in the list. Whoever needs it after
// its death has to keep a handle, as GetMainTargetUnit does.
UnitShell* BattleTracker::GetHQ(Factions faction, bool notFoundIsError) const {
    UnitShell* found =
        FirstAlive(UnitsOf(faction), faction, [](UnitType type) { return type == UnitType::Headquarters; });
    if (!found && notFoundIsError) Log::Error("HQ not found.");
    return found;
}

UnitShell* BattleTracker::GetGorlass(Factions faction, bool notFoundIsError) const {
    UnitShell* found = FirstAlive(UnitsOf(faction), faction, IsGorlass);
    if (!found && notFoundIsError) Log::Error("gorlass not found.");
    return found;
}

UnitShell* BattleTracker::GetUnitToAggro(UnitShell& searcher) {
    return SearchAggro(searcher, false);
}

bool BattleTracker::HasUnitToAggro(UnitShell& searcher) {
    return SearchAggro(searcher, true) != nullptr;
}

// Narrows the units by group, side and openness to aggro, then tries those that `spots` hands over
// on distance and sight. Two shortcuts come first: the unit found last, and a note that nobody was
// near. Distances stay squared throughout, so they compare with the squared radius.
UnitShell* BattleTracker::SearchAggro(UnitShell& searcher, bool firstWillDo) {
    const Vector3Int from = searcher.Cell();
    const int radius = searcher.Stats().aggroRadius;
    const bool friendlyFire = searcher.HasEffect(EffectOverTimeType::FriendlyFire);
    const Factions enemy = Invert(searcher.Faction());
    // A priority group replaces the configured aggro targets altogether. It is held in a local so
    // that the raw pointer given to the filter stays valid for the whole search.
    const auto priority = UnitFilters::PriorityGroup(searcher);
    SpotFilter filter{.availableForAggro = true, .except = &searcher};
    filter.AddGroup(priority ? priority.get() : searcher.Config().aggroTargets.get());
    // Under friendly fire the searcher's own side counts as well, and `except` keeps it from
    // finding itself.
    if (!friendlyFire) filter.KeepSide(enemy);
    // The filter keeps all sides but left and right together.
    const bool sideKept = friendlyFire || enemy == Factions::Left || enemy == Factions::Right;

    // The nearest wins, and of two as near the later. The spots leave few units for the line of sight. A negative
    // radius has a square too, which could keep units further off.
    int best = radius * radius;
    const auto qualifies = [&](UnitShell& unit, int distance) {
        // With a radius of 10, `best` starts at 100. A unit 6 and 8 cells off has 100 and passes,
        // and `best` stays 100; one 3 and 4 off has 25 and takes its place; another at 25 replaces
        // that one, while one at 36 fails. A gorlass needs no line of sight.
        return distance <= best && (sideKept || unit.Faction() == enemy) &&
               (unit.Stats().isGorlass || BattleHelper::CanSee(searcher, unit));
    };
    // Any unit that the search would end with tells that there is one, and the one found last mostly still is.
    UnitShell*& lastFound = searcher.LastAggroFound();
    // Only for the yes-or-no question: the nearest may have changed since, so that search has to
    // compare them all.
    if (firstWillDo && lastFound) {
        const auto cell = spots.AdmittedCell(filter, *lastFound);
        if (cell && qualifies(*lastFound, (*cell - from).SqrMagnitude())) return lastFound;
    }
    UnitShell* closest = nullptr;
    // A radius of -3 gives a `best` of 9 but no reach, so the visit gets no bound and `qualifies`
    // alone sets the range. The vacancy note needs a reach, so it is left out then.
    const auto reach = radius >= 0 ? std::optional(radius) : std::nullopt;
    // Most searches of a unit that stays, a building above all, find nobody near, tick after tick.
    UnitSpots::Vacancy& vacancy = searcher.AggroVacancy();
    if (reach && spots.StillVacant(vacancy, filter, from, *reach)) return nullptr;
    bool anyNear = false;
    spots.Visit(filter, from, reach, [&](UnitShell* unit, Vector3Int cell, int) {
        // Set before the unit is tried: one that is near but out of sight still means that the
        // place is not vacant. Sight is no part of what the vacancy is asked with, so a note made
        // then could hide a unit that comes into view.
        anyNear = true;
        const int distance = (cell - from).SqrMagnitude();
        if (!qualifies(*unit, distance)) return true;
        best = distance;
        closest = unit;
        // True goes on to the next unit, false ends the visit.
        return !firstWillDo;
    });
    if (reach && !anyNear) spots.NoteVacant(vacancy, filter, from, *reach);
    lastFound = closest;
    return closest;
}

UnitShell* BattleTracker::GetMainTargetUnit(Factions faction) {
    if (faction != Factions::Left && faction != Factions::Right) {
        Log::Error("Can't get main target for unknown faction {0}", faction);
        return nullptr;
    }
    Handle<UnitShell>& target = SideOf(faction).mainTarget;
    for (const BattleObjectives reason : battleStartData.GetDataByFaction(faction).winReasons) {
        // The first win reason that finds a living unit settles the target, and later calls keep
        // it. While there is none, each call searches again and logs errors, which a caller can
        // avoid by asking SeeksMainTarget first.
        if (!target) target = FindObjectiveUnit(reason, faction);
    }
    if (!target) Log::Error("Found no main target for faction {0}", faction);
    return target.Get();
}

bool BattleTracker::SeeksMainTarget(Factions faction) const {
    if (faction != Factions::Left && faction != Factions::Right) return false;
    // These must stay the same two reasons for which FindObjectiveUnit looks up a unit.
    return std::ranges::any_of(battleStartData.GetDataByFaction(faction).winReasons, [](BattleObjectives reason) {
        return reason == BattleObjectives::destroy_enemy_hq || reason == BattleObjectives::kill_enemy_gorlass;
    });
}

// The unit to destroy stands on the other side, hence the inverted faction. Other reasons name no
// unit and give null.
UnitShell* BattleTracker::FindObjectiveUnit(BattleObjectives reason, Factions faction) const {
    if (reason == BattleObjectives::destroy_enemy_hq) return GetHQ(Invert(faction), true);
    if (reason == BattleObjectives::kill_enemy_gorlass) return GetGorlass(Invert(faction), true);
    return nullptr;
}

void BattleTracker::CacheObjectives(Factions faction) {
    for (const BattleObjectives reason : battleStartData.GetDataByFaction(faction).winReasons) {
        if (UnitShell* unit = FindObjectiveUnit(reason, faction)) SideOf(faction).objectives[reason] = unit;
    }
}

std::optional<Vector3Int> BattleTracker::GetObjectivePoint(BattleObjectives reason, Factions faction) const {
    const auto& objectives = SideOf(faction).objectives;
    const auto found = objectives.find(reason);
    // Nothing for a reason that had no unit at set-up, or whose unit no longer exists.
    if (found == objectives.end() || !found->second) return std::nullopt;
    return found->second->Cell();
}

bool BattleTracker::TryConvertUnitToEnemyFaction(UnitShell& target) {
    const Factions newSide = Invert(target.Faction());
    // The unit takes up one place on its new side. Without room nothing has changed yet, so the
    // caller can simply go on.
    if (!HasSpawnRoom(1, newSide)) return false;
    target.SetFaction(newSide);
    // The lists are parted anew before the counters are told, so that both sides are counted with
    // the unit in its new place. Both resource trackers must exist by now.
    SortBySide();
    left.resources->NotifyAboutUnitsCountChange();
    right.resources->NotifyAboutUnitsCountChange();
    return true;
}

std::shared_ptr<const UnitFull> BattleTracker::GetUnitConfig(Factions faction, const LinkToUnit& linkToUnit) const {
    if (const auto state = FindState(faction, linkToUnit)) {
        return UnitStatGenerator::GetConfig(faction, *state);
    }
    // A unit without a state still gets a config, from a default state. HasSpawnRoomForUnit and
    // the enemy's pools ask FindState themselves to avoid this.
    Log::Warning("Unit doesnt have a state {0}", linkToUnit.LinkedObjectId());
    return UnitStatGenerator::GetConfig(faction, UnitState(linkToUnit, 1, 0));
}

// The pointer leads into the start data and lasts only as long as its states stay unchanged.
const UnitState* BattleTracker::FindState(Factions faction, const LinkToUnit& linkToUnit) const {
    const auto& states = battleStartData.GetDataByFaction(faction).states.GetStates();
    const auto found = std::ranges::find(states, linkToUnit, &UnitState::linkToUnit);
    return found != states.end() ? &*found : nullptr;
}

const std::shared_ptr<const Card>& BattleTracker::FindCard(const LinkToCard& linkToCard) {
    // A card that is not found stays in the map as null and is not looked up again. The returned
    // reference outlives later additions, since a map does not move its entries.
    const auto [entry, isNew] = cards.try_emplace(linkToCard);
    if (isNew) entry->second = Services::BundlesManager().GetByLink<Card>(linkToCard);
    return entry->second;
}

void BattleTracker::RegisterCover(Component& cover) {
    if (Cover* known = AsCover(cover)) covers->Register(*known);
}

void BattleTracker::UnregisterCover(Component& cover) {
    if (Cover* known = AsCover(cover)) covers->Unregister(*known);
}

IBattleIncomeManager& BattleTracker::PlayerResourceIncomeManager() {
    // This and the two getters below dereference what InitResources makes, so they may be called
    // only after that; `initState` tells when.
    return *left.income;
}

IBattleIncomeManager& BattleTracker::PlayerAbilityIncomeManager() {
    return *playerAbilityIncomeManager;
}

IBattleResourceTracker& BattleTracker::PlayerResourceTracker() {
    return *left.resources;
}

ResourceTracker* BattleTracker::GetResourceTracker(Factions faction) const {
    // The test comes first because SideOf would hand the right side's tracker to any other
    // faction.
    return faction == Factions::Left || faction == Factions::Right ? SideOf(faction).resources.get() : nullptr;
}

int BattleTracker::GetEnergyAmount(Factions faction) {
    ResourceTracker* resources = GetResourceTracker(faction);
    return resources ? resources->EnergyAmount().Value1() : 0;
}

// These two also answer during the initial spawn, before the resources exist: a start spawner asks for room then.
int BattleTracker::GetActiveUnitsCount(Factions faction) {
    ResourceTracker* resources = GetResourceTracker(faction);
    return resources ? resources->UnitsCounter().Value1() : ResourceTracker::CountUsedSlots(*this, faction);
}

int BattleTracker::GetUnitsSpawnLimit(Factions faction) {
    return faction == Factions::Left ? settings->playerUnitSpawnLimit : settings->enemyUnitSpawnLimit;
}

bool BattleTracker::HasSpawnRoom(int squadSize, Factions faction) {
    // With a limit of 40 and 37 places used, a squad of 3 fits and a squad of 4 does not.
    return GetUnitsSpawnLimit(faction) - GetActiveUnitsCount(faction) >= squadSize;
}

bool BattleTracker::HasSpawnRoomForUnit(const LinkToUnit& linkToUnit, Factions faction) {
    const auto state = FindState(faction, linkToUnit);
    const auto config = state ? UnitStatGenerator::GetConfig(faction, *state) : nullptr;
    // A unit without a state or config has no room, whatever the side's count.
    return config && HasSpawnRoom(config->unit.squadSize, faction);
}

bool BattleTracker::HasDeferredUnitSpawn(Factions faction) const {
    // A replay queues all its recorded commands at the start, so there this can be true long
    // before a spawn is due.
    return std::ranges::any_of(deferredSpawns, [&](const DeferredSpawn& spawn) {
        return spawn.faction == faction && spawn.linkToUnit.HasValue();
    });
}

bool BattleTracker::HasDeferredCardSpawn(Factions faction) const {
    return std::ranges::any_of(deferredSpawns, [&](const DeferredSpawn& spawn) {
        return spawn.faction == faction && spawn.linkToCard.HasValue();
    });
}

bool BattleTracker::CanSpawnUnitAtPoint(Vector3 worldPosition, Factions faction, const LinkToUnit& linkToUnit) const {
    const auto config = GetUnitConfig(faction, linkToUnit);
    return config && spawnAreaController->CanSpawnAtPoint(worldPosition, faction, true, config->IgnoresSpawnZone());
}

// The link has no name because the answer is the same for every card; a unit's config, in
// contrast, can ignore the spawn zone.
bool BattleTracker::CanSpawnCardAtPoint(Vector3 worldPosition, Factions faction, const LinkToCard&) const {
    return spawnAreaController->CanSpawnAtPoint(worldPosition, faction, false, false);
}

int BattleTracker::GetSpawnZoneIndicatorPositionX(Factions faction) const {
    return spawnAreaController->GetSpawnZoneIndicatorPositionX(faction, 0);
}

std::optional<int64_t> BattleTracker::TryGetPvpRating(Factions faction) const {
    const bool ownFort = battleStartData.battleType == BattleType::TryBase;
    // In a TryBase battle both sides get the rating from the profile. Otherwise the right side has
    // one only when the start data holds a PvP enemy, and any other faction has none.
    if (faction == Factions::Left || (faction == Factions::Right && ownFort)) {
        return Services::ProfileManager().PvPSummary().Value().userRating.total;
    }
    const BattleParticipantData& enemy = battleStartData.enemyData;
    if (faction == Factions::Right && enemy.hasPvpEnemy) return enemy.pvpEnemy.rating.total;
    return std::nullopt;
}

}  // namespace Vorlen::Battle
