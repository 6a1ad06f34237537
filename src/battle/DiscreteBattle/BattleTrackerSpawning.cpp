/*
 * Brings units and cards onto the field. SpawnUnit and SpawnCard wrap a request in a
 * DeferredSpawn, which Spawn either carries out or queues until ProcessTick hands it back at its
 * tick. User commands are recorded, then tested and paid for, before anything appears.
 * SpawnUnitNow fills a formation with pooled shells and enters them in the tracker's lists, while
 * SpawnCardNow starts an ability or clones a plain object. The gorlass, the buildings and units
 * with a given state go straight to SpawnUnitNow, past the queue and the record.
 */
#include "battle/DiscreteBattle/BattleTimer.h"
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/FormationPresets.h"
#include "battle/DiscreteBattle/PlayerAbilities/BaseAbility.h"
#include "battle/DiscreteBattle/ResourceTracker.h"
#include "battle/DiscreteBattle/UnitPools.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/DiscreteBattle/Units/UnitStatGenerator.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "data/SharedData/Battle/DamageEvent.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"

namespace Vorlen::Battle {

namespace {

constexpr int MaxStepsOutOfObstacle = 3;

/// Within half a cell. It moves only the view, so it does not come from the battle's rolls.
Vector3Cm RandomViewOffset() {
    // The square root spreads the points evenly over the disc; without it they would crowd at the
    // centre. A roll of 0.25 gives 0.5, which the halving below turns into a quarter of a cell.
    const Vector3 point = Rotation::Yaw(Random::Range(0.0f, 360.0f)) * Axis::Forward * std::sqrt(Random::Value());
    return Vector3Cm::RoundToCm(point * 0.5f);
}

/// The unit's id, its number in the battle in five digits or more, and its side, as in "Archer_00012_Left". Built
/// without a pattern, since every unit that enters the field is named.
std::string UnitName(std::string_view id, int number, Factions faction) {
    constexpr size_t Digits = 5;
    const std::string digits = std::to_string(number);
    std::string name(id);
    name += '_';
    // The minimum keeps the unsigned subtraction from wrapping: 12 gets three zeros, while 123456,
    // already longer than five digits, gets none.
    name.append(Digits - std::min(Digits, digits.size()), '0');
    name += digits;
    name += '_';
    name += EnumName(faction);
    return name;
}

}  // namespace

void BattleTracker::SpawnUnit(Factions faction, const LinkToUnit& linkToUnit, Vector3 position, Quaternion rotation,
                              bool isUserCommand, bool isInitialSpawn) {
    const Vector3Int cell = navigation->GetClosestWalkablePoint(position);
    // Tick 0 marks an initial spawn, which Spawn carries out at once. Any other asks for the next
    // tick, so a request made at tick 40 is planned for 41.
    Spawn(DeferredSpawn(isInitialSpawn ? 0 : currentTick + 1, faction, linkToUnit, cell, rotation, isUserCommand));
}

void BattleTracker::SpawnCard(Factions faction, const LinkToCard& linkToCard, Vector3 position, Quaternion rotation,
                              bool isUserCommand) {
    const Vector3Int cell = navigation->GetClosestWalkablePoint(position);
    Spawn(DeferredSpawn(currentTick + 1, faction, linkToCard, cell, rotation, isUserCommand));
    // Raised while the spawn is still waiting for its tick, so before SpawnCardNow tests the point
    // and takes the card from the hand.
    if (isUserCommand) OnAbilityCardUsed.Raise(faction, linkToCard);
}

// Uses the state it is given instead of looking one up with FindState, and acts in the current
// tick. A user command is still tested and paid for in SpawnUnitNow.
void BattleTracker::SpawnUnitWithState(Factions faction, const UnitState& state, Vector3 position, Quaternion rotation,
                                       bool isUserCommand) {
    const DeferredSpawn spawn(currentTick, faction, state.linkToUnit, Vector3Int::Round(position), rotation,
                              isUserCommand);
    SpawnUnitNow(spawn, UnitStatGenerator::GetConfig(faction, state));
}

void BattleTracker::SpawnAbility(int tick, Factions faction, const BaseAbility& ability, Vector3Int position,
                                 Quaternion rotation, UnitShell* owner) {
    BaseAbility* started = Instantiate(ability, position.ToVector3(), rotation, field.Get());
    started->Init(*this, faction, position, abilitiesLevelStats, owner);
    started->Run();
    started->ProcessStart(tick);
    // A card's ability whose turn comes in ProcessTick is listed before that tick's walk over the
    // abilities, so it gets its first ProcessTick in the tick it starts.
    abilities.push_back(started);
}

// The order settles the numbers in the units' names and their places in the units list, which
// ticks follow. Navigation is told last, once these units are registered.
void BattleTracker::SpawnInitialUnits() {
    OnTimeForLegacyInitialSpawners.Raise();
    SpawnGorlass(Factions::Left);
    SpawnGorlass(Factions::Right);
    SpawnBuildings(Factions::Left);
    SpawnBuildings(Factions::Right);
    navigation->InitialRegistrationCompleted();
}

void BattleTracker::SpawnGorlass(Factions faction) {
    const LinkToUnit& link = battleStartData.GetDataByFaction(faction).battleDeck.gorlass;
    if (!link.HasValue()) return;
    // With an offset of 20, Left stands at x = -20 and Right at x = 20, and looking along the
    // negated cell turns each towards the origin.
    const Vector3Int cell{(faction == Factions::Left ? -1 : 1) * settings->gorlassSpawnPointOffsetX, 0, 0};
    SpawnUnitNow(DeferredSpawn(0, faction, link, cell, Rotation::Look((-cell).ToVector3()), false));
}

/// A fort is stored as its owner sees it, on the left; the enemy's is turned about the origin.
void BattleTracker::SpawnBuildings(Factions faction) {
    const bool turned = faction == Factions::Right;
    for (const FortBuildingData& building : battleStartData.GetDataByFaction(faction).buildings) {
        if (!building.placed) continue;
        // For the enemy, x = 3, z = -5 becomes x = -3, z = 5, and a rotation of 90 becomes 270.
        const Vector3Cm position = turned ? -building.position : building.position;
        const Vector3Int cell = Vector3Int::Round(position.ToVector3());
        const Quaternion rotation = Rotation::Yaw(static_cast<float>(building.rotation + (turned ? 180 : 0)));
        const UnitState state(building.linkToUnit, building.level, 0);
        // The battle works in whole cells, so what rounding took off goes to the view: at 2.4 the
        // cell is 2 and the offset 0.4. Passing it also keeps the random offset away from
        // buildings.
        SpawnUnitNow(DeferredSpawn(0, faction, building.linkToUnit, cell, rotation, false),
                     UnitStatGenerator::GetConfig(faction, state, &building), position - Vector3Cm(cell));
    }
}

void BattleTracker::Spawn(const DeferredSpawn& spawn) {
    const bool started = timer->State().Value() != BattleState::NotStarted;
    // Tick 0 passes even before the battle starts. Any other spawn waits until the battle has
    // started and its tick has come.
    if (spawn.tickNumber != 0 && !(started && currentTick >= spawn.tickNumber)) {
        AddToDeferredSpawn(spawn);
        return;
    }
    // A late spawn is reported but still carried out.
    if (spawn.tickNumber < currentTick) {
        Log::Error("failed to spawn unit on time: unit/card {0}{1}, planned tick {2}, actual tick {3}",
                   spawn.linkToUnit.LinkedObjectId(), spawn.linkToCard.LinkedObjectId(), spawn.tickNumber, currentTick);
    }
    // Recorded before it is tested: a refused command is refused again in the replay.
    if (spawn.isUserCommand && !ReplayMode()) battleRecord.deferredSpawns.push_back(spawn);
    if (spawn.linkToUnit.HasValue()) SpawnUnitNow(spawn);
    if (spawn.linkToCard.HasValue()) SpawnCardNow(spawn);
}

// Allows one waiting spawn per tick, whichever side it is for: if 41 and 42 are taken, a spawn
// planned for 41 moves to 43. A user command is recorded when carried out, so the record holds the
// moved tick.
void BattleTracker::AddToDeferredSpawn(DeferredSpawn spawn) {
    while (std::ranges::count(deferredSpawns, spawn.tickNumber, &DeferredSpawn::tickNumber) > 0) ++spawn.tickNumber;
    // CarryOutDue skips the whole list before this tick, so a spawn earlier than the others must
    // lower it or it would be late.
    spawnsDueTick = std::min(spawnsDueTick, spawn.tickNumber);
    deferredSpawns.push_back(std::move(spawn));
}

void BattleTracker::SpawnUnitNow(const DeferredSpawn& spawn) {
    const auto state = FindState(spawn.faction, spawn.linkToUnit);
    if (!state) {
        Log::Error("unit state for unit [{0}] of side [{1}] not found", spawn.linkToUnit.LinkedObjectId(),
                   spawn.faction);
        return;
    }
    SpawnUnitNow(spawn, UnitStatGenerator::GetConfig(spawn.faction, *state));
}

void BattleTracker::SpawnUnitNow(const DeferredSpawn& spawn, const std::shared_ptr<const UnitFull>& unitFull,
                                 std::optional<Vector3Cm> viewOffset) {
    if (!unitFull) {
        Log::Error("unit {0} cfg not found", spawn.linkToUnit.LinkedObjectId());
        return;
    }
    // Paid for before any shell leaves the pool, so a refusal leaves nothing to undo.
    if (spawn.isUserCommand && !TryPayForSquad(spawn, *unitFull)) return;
    // Chosen once for the squad, so that its members keep their formation on screen.
    if (!viewOffset) viewOffset = RandomViewOffset();

    // A copy, since a unit's set-up can place a squad of another size and so add a formation.
    const Formation formation = Formations().GetFormation(unitFull->unit.squadSize);
    for (const Handle<SceneObject>& marker : formation.unitMarkers) {
        const Vector3Int cell = FindMemberCell(spawn, marker->Position());
        UnitShell& shell = pools->GetUnitFromPool(unitFull, spawn.faction);
        shell.GetObject().SetName(UnitName(spawn.linkToUnit.LinkedObjectId(), ++unitsCounter, spawn.faction));
        shell.SetUp(cell, *viewOffset, spawn.rotation);
        shell.OnDamaged.Add(this, &BattleTracker::ReportDamage);
        shell.OnDeathEnergyGenerated.Add(this, &BattleTracker::PayKillReward);
        navigation->RegisterUnit(&shell, shell.GetBattleFieldObstacle());
        // RemoveFinished takes a dead unit out of units, spots and its side's list, so a unit must
        // be entered in all three. OnUnitSpawned follows them, and its listeners find the unit in
        // place.
        units.push_back(&shell);
        spots.Add(shell);
        SideOf(shell.Faction()).units.push_back(&shell);
        OnUnitSpawned.Raise(&shell);
    }
    // Once per squad, after its last member is listed. Initial units, at tick 0, do not notify.
    if (spawn.tickNumber > 0) SideOf(spawn.faction).resources->NotifyAboutUnitsCountChange();
    OnUnitSquadSpawned.Raise(spawn.faction, spawn.linkToUnit);
}

bool BattleTracker::TryPayForSquad(const DeferredSpawn& spawn, const UnitFull& unitFull) {
    // The point is tested first, so a bad one costs nothing. A side without a resource tracker is
    // refused like one that cannot pay.
    if (!CanSpawnUnitAtPoint(spawn.position.ToVector3(), spawn.faction, spawn.linkToUnit)) return false;
    ResourceTracker* resources = GetResourceTracker(spawn.faction);
    if (resources && resources->TryWithdraw(spawn.tickNumber, unitFull.unit.spawnCost, unitFull.unit.squadSize)) {
        return true;
    }
    Log::Warning("trying to spawn '{0}' for {1} but not enough slots or energy", spawn.linkToUnit.LinkedObjectId(),
                 spawn.faction);
    return false;
}

Vector3Int BattleTracker::FindMemberCell(const DeferredSpawn& spawn, Vector3 formationOffset) const {
    Vector3Int cell = navigation->GetClosestWalkablePoint(spawn.position.ToVector3() + formationOffset);
    if (spawn.tickNumber <= 0) return cell;
    // A unit that joins after the start walks out of an obstacle along its side's direction. After
    // three steps the cell is taken as it is, walkable or not.
    for (int step = 0; step < MaxStepsOutOfObstacle && !navigation->IsWalkable(cell, false); ++step) {
        cell += navigation->GetDirection(cell, spawn.faction);
    }
    return cell;
}

void BattleTracker::SpawnCardNow(const DeferredSpawn& spawn) {
    const std::string& id = spawn.linkToCard.LinkedObjectId();
    if (spawn.isUserCommand) {
        if (!CanSpawnCardAtPoint(spawn.position.ToVector3(), spawn.faction, spawn.linkToCard)) return;
        if (!SideOf(spawn.faction).resources->TryWithdraw(spawn.linkToCard)) {
            Log::Warning("trying to spawn '{0}' for '{1}' but no such card in hand", id, spawn.faction);
            return;
        }
    }

    const auto card = FindCard(spawn.linkToCard);
    if (!card) {
        Log::Error("cant get card config for: {0}", id);
    } else if (!card->template_) {
        Log::Error("cant get ability template for: {0}", id);
    } else if (const auto* ability = card->template_->GetComponent<BaseAbility>()) {
        SpawnAbility(spawn.tickNumber, spawn.faction, *ability, spawn.position, spawn.rotation, nullptr);
    } else {
        const SceneObject& object = card->template_->GetObject();
        Log::Warning("card with template of unknown type: {0}", object.Name());
        // The clone is not added to abilities, so the tracker neither ticks nor ends it.
        object.Clone(spawn.position.ToVector3(), spawn.rotation);
    }
}

FormationPresets& BattleTracker::Formations() {
    // Loaded and cloned on first use, then kept for later squads.
    if (!formationPresetsInstance) {
        const SceneObject& presets = Resources::Load<Template>("FormationPresets")->Root();
        formationPresetsInstance = presets.Clone(Vector3(0), {}, &GetObject())->GetComponent<FormationPresets>();
    }
    return *formationPresetsInstance;
}

void BattleTracker::ReportDamage(UnitShell* unit, const DamageEvent&) {
    OnUnitDamaged.Raise(unit);
}

}  // namespace Vorlen::Battle
