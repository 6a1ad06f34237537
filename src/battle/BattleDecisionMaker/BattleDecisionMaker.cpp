/*
 * Plays one side of a battle by itself, driven by the battle timer. On a tick it refreshes its
 * view of its own units, picks a behaviour at intervals, and from that decides whether to spawn
 * and from which unit group. TrySpawnUnit then chooses the deck unit and a point, and starts a
 * cooldown that holds back the next decision. Init must come first, because it fills the deck,
 * groups and rows that the later steps read. The unit lists are shared scratch state, so they have
 * to be refilled before the helpers that count or scan them are called.
 */
#include "battle/BattleDecisionMaker/BattleDecisionMaker.h"

#include <numeric>

#include "battle/BattleDecisionMaker/DecisionMakerAbilities.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::Battle {

namespace {

constexpr int FallbackRange = 10;

// The draws for rows and positions all go through here, under one event type of the Randomizer.
int Roll(int min, int max) {
    return Randomizer::Roll(Randomizer::EventType::DecisionMaker, min, max);
}

/// Along x, toward the opponent.
int DirectionOf(Factions side) {
    return side == Factions::Left ? 1 : -1;
}

}  // namespace

VORLEN_COMPONENT(BattleDecisionMaker);

BattleDecisionMaker::BattleDecisionMaker() = default;

BattleDecisionMaker::~BattleDecisionMaker() = default;

void BattleDecisionMaker::Init(IBattleTracker& tracker, IBundlesManager& bundlesManager,
                               std::shared_ptr<const BattleDecisionMakerConfig> tuning,
                               BattleDecisionMakerState initState, Factions side,
                               const BattleParticipantData& participantData) {
    Services::AddBattleObject(GetObject());
    battleTracker = &tracker;
    config = std::move(tuning);
    faction = side;
    for (const LinkToUnit& link : participantData.battleDeck.units) {
        // A link that the bundles can't resolve is dropped from the deck. The cost is stored so
        // that later choices need no lookup.
        if (const auto unit = bundlesManager.GetByLink<Unit>(link)) deckUnits.push_back({link, unit->spawnCost});
    }

    // The configuration's groups are numbered, so that each unit remembers whether it is in them.
    const auto group = [](const LinkToUnitGroup& link) {
        const Group found = Services::ConfigManager().GetUnitGroup(link);
        // An unknown group becomes an empty one, so the group pointers can be dereferenced without
        // a check.
        return found ? found : std::make_shared<const UnitGroup>();
    };
    unitsImpactingBehaviour = group(config->unitsImpactingBehaviour);
    cannonFodder = group(config->groupCannonFodder);
    specialists = group(config->groupSpecialists);
    for (const auto& entry : config->rangeUnitGroups) ranges.emplace_back(group(entry.unitGroupLink), entry.range);

    battleDurationTicks = Services::ConfigManager().GameSettings()->battle->battleDurationTicks;
    battleArea = Services::BattleNavigation().Area();
    // At least 1, since it is a divisor both below and in GetUnitAreaIndex.
    rowHeight = std::max(config->deployAreaValueHeight, 1);
    // Rounded up, so a remainder gets its own row: a height of 10 with rows of 4 gives (10 + 3) /
    // 4 = 3 rows, the last only partly inside the area.
    deployAreaValues.resize((battleArea.height + rowHeight - 1) / rowHeight);

    state.Set(initState);
    tracker.BattleTimer().Tick().OnValueChanged.Add(this, &BattleDecisionMaker::OnTimerTickChanged);
    if (config->decisionMakerAbilitiesConfig.HasValue()) {
        const auto abilities =
            bundlesManager.GetByLink<DecisionMakerAbilitiesConfig>(config->decisionMakerAbilitiesConfig);
        if (abilities) decisionMakerAbilities = std::make_unique<DecisionMakerAbilities>(*this, faction, *abilities);
    }
    // Only the left side is tied to the HUD. The right side never gets interactingWithCards, and
    // so is never paused by it.
    if (faction == Factions::Left) {
        IStatefulEvent<bool>& hudReady = Services::BattleUI().BattleHudReady();
        hudReady.OnValueChanged.Add(this, &BattleDecisionMaker::OnBattleHudReady);
        OnBattleHudReady(hudReady.Value());
    }
}

void BattleDecisionMaker::OnDestroy() {
    // Null is normal here: Init creates the abilities only if the configuration links to some and
    // the link resolves.
    if (decisionMakerAbilities) decisionMakerAbilities->Clean();
}

void BattleDecisionMaker::OnBattleHudReady(bool isReady) {
    if (!isReady) return;
    IBattleUI& ui = Services::BattleUI();
    // Removed at the first ready, so that the toggle isn't subscribed to twice.
    ui.BattleHudReady().OnValueChanged.Remove(this, &BattleDecisionMaker::OnBattleHudReady);
    ui.DecisionMakerToggleState().OnValueChanged.Add(this, [this](BattleDecisionMakerState set) { state.Set(set); });
    interactingWithCards = &ui.InteractingWithCards();
}

void BattleDecisionMaker::OnTimerTickChanged(int tickNumber) {
    const bool playing = battleTracker->BattleTimer().State().Value() == BattleState::Playing;
    // Disabled is left alone by the ticks, and only the toggle leads out of it; the other two
    // states are worked out afresh below.
    if (!playing || state.Value() == BattleDecisionMakerState::Disabled) return;
    const bool paused = interactingWithCards && interactingWithCards->Value();
    state.Set(paused ? BattleDecisionMakerState::Paused : BattleDecisionMakerState::Enabled);
    // Checked after the state is set, so that the state stays current during a spawn cooldown.
    if (paused || tickNumber < unitSpawnCooldownEndTick) return;

    // Refreshed before anything else is decided, since the behaviour, the group counts and the
    // choice of unit all read these.
    ownUnits.clear();
    battleTracker->GetUnits(ownUnits, faction);
    gorlass = battleTracker->GetGorlassUnit(faction);
    // A behaviour is kept for a while: chosen at tick 100 with a cooldown of 20, it stands until
    // the first decision at tick 120 or later.
    if (tickNumber >= behaviourChangeCooldownEndTick) {
        behaviour = ChooseBehaviour(tickNumber);
        behaviourChangeCooldownEndTick = tickNumber + config->behaviourChangeCooldownTicks;
    }

    if (behaviour == BehaviourType::None || behaviour == BehaviourType::SaveUp) return;
    // Support with few allies on the field adds nothing but cannon fodder, and that only behind
    // enough specialists.
    if (behaviour != BehaviourType::Support ||
        UnitsOfGroupOnField(*unitsImpactingBehaviour) > config->supportTotalAlliesCheck) {
        TrySpawnSomething();
    } else if (UnitsOfGroupOnField(*specialists) >= config->supportSpecialistUnitCountCheck) {
        TrySpawnUnit(*cannonFodder, false);
    }
}

// The order of the checks is the order of priority: an endangered gorlass outranks the final rush,
// and that outranks supporting an attack.
BattleDecisionMaker::BehaviourType BattleDecisionMaker::ChooseBehaviour(int tickNumber) const {
    // Damage counts as recent for a set time: hit at tick 100 with a memory of 30, the gorlass
    // still qualifies at tick 130.
    if (gorlass && gorlass->LastDamagedTick().Value() + config->unitUnderAttackMemoryTicks >= tickNumber &&
        static_cast<float>(gorlass->HealthPercent().Value()) <= config->surviveConditionGorlassHpPercentLessThan) {
        return BehaviourType::Survive;
    }
    // With a duration of 1800 ticks and a limit of 300, the rush begins at tick 1500.
    if (battleDurationTicks - tickNumber <= config->rushConditionTicksLeft) return BehaviourType::Rush;
    if (std::ranges::any_of(ownUnits, &IBattleUnit::IsAttacking)) return BehaviourType::Support;
    if (battleTracker->GetEnergyAmount(faction) < config->saveupConditionEnergyLessThan) return BehaviourType::SaveUp;
    return BehaviourType::Prepare;
}

void BattleDecisionMaker::TrySpawnSomething() {
    // The limit itself still passes: with a limit of 5, a unit may be added to 5 active ones but
    // not to 6.
    if (battleTracker->GetActiveUnitsCount(faction) > config->additionalUnitLimit) return;
    const int energy = battleTracker->GetEnergyAmount(faction);
    // Plenty of energy goes straight to specialists. With limits of 8 here and 5 below, 9 energy
    // skips both checks, 7 asks for enough fodder first, and 5 also requires that specialists are
    // still too few.
    if (energy <= config->specialistSpawnPreFodderResourceCheck) {
        if (UnitsOfGroupOnField(*cannonFodder) < config->requiredCannonFodderUnits) {
            TrySpawnUnit(*cannonFodder, true);
            // Returns even if no fodder could be spawned, so the energy isn't spent on a
            // specialist instead.
            return;
        }
        if (energy <= config->specialistSpawnResourceCheck &&
            UnitsOfGroupOnField(*specialists) >= config->specialistUnitCountCheck) {
            return;
        }
    }
    TrySpawnUnit(*specialists, true);
}

void BattleDecisionMaker::TrySpawnUnit(const UnitGroup& group, bool usableOnly) {
    const DeckUnit* unit = ChooseRarestUnit(group, usableOnly);
    // Leaving here or for want of a point sets no cooldown, so the next tick may try again.
    if (!unit) return;
    const std::optional<Vector3> point = FindSpawnPoint(unit->link);
    if (!point) {
        Log::Info("Can't find a point to spawn!");
        return;
    }
    const Quaternion rotation = Rotation::Look(Axis::Right * static_cast<float>(DirectionOf(faction)));
    battleTracker->SpawnUnit(faction, unit->link, *point, rotation, true, false);
    // The length depends on the behaviour that led to the spawn.
    unitSpawnCooldownEndTick = battleTracker->CurrentTimerTick() + config->GetSpawnCooldown(behaviour);
}

/// Of equally rare ones, the first in the deck.
const BattleDecisionMaker::DeckUnit* BattleDecisionMaker::ChooseRarestUnit(const UnitGroup& group,
                                                                           bool usableOnly) const {
    const DeckUnit* rarest = nullptr;
    ptrdiff_t fewest = 0;
    for (const DeckUnit& unit : deckUnits) {
        if (!group.IsValidForGroup(unit.link)) continue;
        if (usableOnly && (battleTracker->GetEnergyAmount(faction) < unit.spawnCost ||
                           !battleTracker->HasSpawnRoomForUnit(unit.link, faction))) {
            continue;
        }
        // A deck unit of the gorlass's type counts as absent from the field, so the gorlass itself
        // never makes its type look common.
        const bool isGorlassType = gorlass && gorlass->Config().link == unit.link;
        const auto isOfType = [&](const IBattleUnit* own) { return own->Config().link == unit.link; };
        const ptrdiff_t count = isGorlassType ? 0 : std::ranges::count_if(ownUnits, isOfType);
        if (!rarest || count < fewest) {
            rarest = &unit;
            fewest = count;
        }
    }
    return rarest;
}

std::optional<Vector3> BattleDecisionMaker::FindSpawnPoint(const LinkToUnit& unit) {
    // Must precede ChooseBand and ChooseRow, which both scan this list.
    allUnits.clear();
    battleTracker->GetUnits(allUnits);
    const Band band = ChooseBand(GetRangeForUnit(unit));
    int row = ChooseRow();
    const auto rollZ = [&] { return Roll(battleArea.yMin + row * rowHeight, battleArea.yMin + (row + 1) * rowHeight); };

    // Rolled once for all attempts; only z changes between them.
    const int x = Roll(band.from, band.to);
    int z = rollZ();
    for (int attempt = 0; attempt < config->spawnAttempts; ++attempt) {
        const Vector3 point(x, 0, z);
        if (battleTracker->CanSpawnUnitAtPoint(point, faction, unit)) return point;
        // Moves on a row and wraps round: of 4 rows, starting at 2, the tries go 2, 3, 0, 1.
        row = row + 1 < std::ssize(deployAreaValues) ? row + 1 : 0;
        z = rollZ();
    }
    return std::nullopt;
}

BattleDecisionMaker::Band BattleDecisionMaker::ChooseBand(int range) const {
    const int direction = DirectionOf(faction);
    const int spawnZoneX = battleTracker->GetSpawnZoneIndicatorPositionX(faction);
    // Holds x on the side's own part of the field: the left may not pass the zone's edge upward,
    // nor the right downward.
    const auto withinZone = [&](int x) { return direction > 0 ? std::min(spawnZoneX, x) : std::max(spawnZoneX, x); };

    const bool preparing = behaviour == BehaviourType::Prepare;
    const bool smallArmy = std::ssize(ownUnits) < config->spawnPrepareUnitsRequirement;
    if (gorlass && (behaviour == BehaviourType::Survive || (preparing && smallArmy))) {
        // Places the unit between the gorlass and a point up to its range ahead, to shield it or
        // to build up around it.
        const int gorlassX = gorlass->Position().Value().x;
        return {gorlassX, withinZone(gorlassX + range * direction)};
    }
    // A large enough army prepares behind its own front: for the left, a front at 30 and a range
    // of 8 give 22 to 30. With no front found, the case below applies.
    if (const auto frontX = preparing && !smallArmy ? FindFrontX(faction) : std::nullopt) {
        return {withinZone(*frontX - range * direction), *frontX};
    }
    // Just short of the foremost enemy or the zone's edge. For the left, an edge at 40, an enemy
    // front at 35, range 10 and multiplier 0.5 give a depth of 5, so 30 to 35.
    const int edge = withinZone(FindFrontX(Invert(faction)).value_or(spawnZoneX));
    const int depth = FloorToInt(config->supportUnitSpawnRangeMultiplier * static_cast<float>(range));
    return {edge - depth * direction, edge};
}

/// The more the units near the zone's edge in a row are worth, the likelier the row.
int BattleDecisionMaker::ChooseRow() {
    // When surviving, the row isn't random: help goes to where the gorlass stands.
    if (behaviour == BehaviourType::Survive && gorlass) return GetUnitAreaIndex(*gorlass);

    const int spawnZoneX = battleTracker->GetSpawnZoneIndicatorPositionX(faction);
    // Needed each time, because RandomWeighted leaves running sums in the array.
    std::ranges::fill(deployAreaValues, 0);
    for (IBattleUnit* unit : allUnits) {
        if (std::abs(unit->Position().Value().x - spawnZoneX) > config->deployAreaValueWidth) continue;
        if (!unit->IsInGroup(*unitsImpactingBehaviour)) continue;
        const int factor = unit->Faction() == faction ? config->spawnAreaAllyValue : config->spawnAreaEnemyValue;
        const int row = GetUnitAreaIndex(*unit);
        if (!deployAreaValues.empty()) deployAreaValues[row] += factor * unit->Config().unit.killReward;
    }
    return RandomWeighted(deployAreaValues);
}

int BattleDecisionMaker::RandomWeighted(std::vector<int>& weights) const {
    // Overwrites the weights with running sums: {2, 0, 3} becomes {2, 2, 5}. A roll of 2 then
    // finds row 0 first, and a roll of 3 finds row 2.
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    const int total = weights.empty() ? 0 : weights.back();
    // With nothing of worth near the edge, the rows are equally likely.
    if (total == 0) return Roll(0, static_cast<int>(weights.size()));

    const int rolled = Roll(0, total + 1);
    const auto reached = std::ranges::find_if(weights, [&](int sum) { return sum >= rolled; });
    if (reached != weights.end()) return static_cast<int>(reached - weights.begin());
    Log::Error("No weights provided for weighted random!");
    return 0;
}

int BattleDecisionMaker::UnitsOfGroupOnField(const UnitGroup& group) const {
    return static_cast<int>(
        std::ranges::count_if(ownUnits, [&](const IBattleUnit* unit) { return unit->IsInGroup(group); }));
}

std::optional<int> BattleDecisionMaker::FindFrontX(Factions side) const {
    std::optional<int> front;
    for (IBattleUnit* unit : allUnits) {
        if (unit->Faction() != side || unit->IgnoresSpawnZone()) continue;
        const int x = unit->Position().Value().x;
        // Multiplying by the direction makes one test serve both sides: of units at 10, 25 and 18,
        // the left's front is 25 and the right's is 10.
        const bool ahead = !front || (x - *front) * DirectionOf(side) > 0;
        if (ahead && unit->IsInGroup(*unitsImpactingBehaviour)) front = x;
    }
    return front;
}

int BattleDecisionMaker::GetUnitAreaIndex(IBattleUnit& unit) const {
    if (deployAreaValues.empty()) {
        Log::Error("GetUnitAreaIndex is called when deployAreaValues wasn't initialized!");
        return 0;
    }
    // The area's y is the world's z. With yMin -10 and rows of 4, z = 3 gives 13 / 4, which is row
    // 3; the clamp below keeps units outside the area in the nearest row.
    const int row = (unit.Position().Value().z - battleArea.yMin) / rowHeight;
    return std::clamp(row, 0, static_cast<int>(deployAreaValues.size()) - 1);
}

int BattleDecisionMaker::GetRangeForUnit(const LinkToUnit& unit) const {
    // The first matching group in the configuration's order wins, so a unit in several groups
    // takes its range from the earliest.
    for (const auto& [group, range] : ranges) {
        if (group->IsValidForGroup(unit)) return range;
    }
    Log::Error("unit {0} is not part of any rangeUnitGroup in DecisionMaker cfg!", unit);
    return FallbackRange;
}

}  // namespace Vorlen::Battle
