/*
 * Sets a battle up, starts its timer and takes it down again. A fresh start and a replay both fill
 * `battleRecord` and `battleStartData` and then go through the same Init and Run. OnCreate has to
 * come first, since it makes the timer and the pools that the set-up uses. After Run the timer
 * leads: its tick and time events call back into the tracker until the battle finishes or its
 * field is gone.
 */
#include "battle/DiscreteBattle/BattleTracker.h"

#include "battle/DiscreteBattle/AbilityIncomeManager.h"
#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "battle/DiscreteBattle/BattleTimer.h"
#include "battle/DiscreteBattle/Covers/CoversTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/ResourceIncomeManager.h"
#include "battle/DiscreteBattle/ResourceTracker.h"
#include "battle/DiscreteBattle/SpawnAreaController.h"
#include "battle/DiscreteBattle/UnitPools.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/DiscreteBattle/Units/UnitStatGenerator.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IScenario.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/scene/World.h"

namespace Vorlen::Battle {

namespace {

// As a record's end tick, this means that no end has been noted, and a replay of such a record
// queues no surrender.
constexpr int NotEnded = std::numeric_limits<int>::max();

}  // namespace

VORLEN_COMPONENT(BattleTracker);

// Made ahead of OnCreate, because Covers() and RegisterCover dereference it without a check.
BattleTracker::BattleTracker() : covers(std::make_unique<CoversTracker>()) {}

// Defined here, where the classes behind the header's unique pointers are complete; the header
// only declares them.
BattleTracker::~BattleTracker() = default;

void BattleTracker::OnCreate() {
    timer = GetComponent<Battle::BattleTimer>();
    if (!timer) timer = GetObject().AddComponent<Battle::BattleTimer>();
    // The timer raises its tick by one at a time: a frame that brings three ticks calls
    // ProcessTick three times, and ProcessRealTime once after them.
    timer->Tick().OnValueChanged.Add(this, &BattleTracker::ProcessTick);
    timer->TimePassedFloat().OnValueChanged.Add(this, &BattleTracker::ProcessRealTime);
    pools = std::make_unique<UnitPools>(*this);
}

IBattleTimer& BattleTracker::BattleTimer() {
    return *timer;
}

void BattleTracker::InitAndRun(BattleStartData startData) {
    // Done before the record is filled, so that the record holds the cards already overridden. The
    // replay path does not override them again.
    OverrideAbilityCards(startData.playerData);
    battleRecord = {
        .battleId = startData.battleId,
        .battlefieldLink = startData.battlefieldLink,
        .cardGeneratorLink = startData.cardGeneratorLink,
        .playerData = startData.playerData,
        .enemyData = startData.enemyData,
        .randomSeed = startData.randomSeed,
        .endBattleTick = NotEnded,
    };
    battleStartData = std::move(startData);
    viewerSide = Factions::Left;
    Init();
    Run();
}

void BattleTracker::InitAndRun(BattleRecord record, Factions viewer) {
    // A refused record leaves the tracker untouched: nothing is set up and `initState` is not
    // raised.
    if (!CanReplay(record)) return;
    battleRecord = std::move(record);
    viewerSide = viewer;
    battleStartData = battleRecord.CreateBattleStartData();
    deferredSpawns = battleRecord.deferredSpawns;
    // The lowest value makes the next tick walk the list just filled, whatever its entries are due
    // for.
    spawnsDueTick = std::numeric_limits<int>::min();
    Init();
    if (battleRecord.endBattleTick != NotEnded) {
        // A recorded end at 500 surrenders on tick 501, so tick 500 is still played in full; a
        // negative end counts as 0 and gives 1. As the result is at least 1, the action waits for
        // its tick instead of running at once, before Run. `NotEnded` is ruled out above, so
        // adding one cannot overflow.
        const int surrenderTick = std::max(battleRecord.endBattleTick, 0) + 1;
        ExecuteOnTick([this] { HandleGameOver(BattleResultType::Surrender, BattleObjectives::none, currentTick); },
                      surrenderTick);
    }
    Run();
}

// Changes the deck's skills in place, by the level of the deck's gorlass. Without a gorlass the
// deck stays as it is; a gorlass without a state counts as level 0.
void BattleTracker::OverrideAbilityCards(BattleParticipantData& player) const {
    BattleDeck& deck = player.battleDeck;
    const auto gorlass = deck.gorlass.HasValue() ? Services::ConfigManager().GetUnit(deck.gorlass) : nullptr;
    if (!gorlass) return;
    const auto state = player.states.TryGetState(deck.gorlass);
    for (LinkToCard& card : deck.skills) gorlass->TryOverrideAbilityCard(card, state ? state->level : 0);
}

void BattleTracker::Init() {
    Log::Info("initing battle. real time since startup: {0}", static_cast<float>(Time::Real()));
    settings = Services::ConfigManager().GameSettings()->battle;
    navigation = &Services::BattleNavigation();
    field = Services::SceneController().GetUnitsParent();
    World::Current().OnFrameStart.Add(this, &BattleTracker::StopWithoutField);
    // Seeded before the spawns and incomes, whose rolls must come out the same for the same seed.
    Randomizer::Init(battleStartData.randomSeed);
    spawnAreaController = std::make_unique<SpawnAreaController>(*this, settings->spawnAreaConfig);

    InitializePools();
    SpawnInitialUnits();
    // Objectives are looked up among living units, so the initial units must stand by now.
    CacheObjectives(Factions::Left);
    CacheObjectives(Factions::Right);
    InitResources();

    // The timer takes a limit only before it runs, and cuts it to whole seconds: at 20 ticks per
    // second, 3610 ticks become 180 seconds, which is 3600 ticks.
    timer->SetTicksLimit(settings->battleDurationTicks);
    timer->OnTimeExpired.Add(this, [this] { CheckObjectives(true); });
    abilitiesLevelStats = FindAbilitiesLevelStats();
    // Drops all that was queued before, so the surrender and the opening hand are queued only
    // after Init.
    executeOnTickActionList.clear();
    executeOnTickActionList.reserve(UNITS_CACHE_CAPACITY);
    fallen.clear();
    fallen.reserve(UNITS_CACHE_CAPACITY);
    for (Side* side : {&left, &right}) side->units.reserve(UNITS_CACHE_CAPACITY);
    // Each unit's area buff listens while it lasts.
    OnUnitSpawned.Reserve(UNITS_CACHE_CAPACITY);
    initState.Set(true);
}

void BattleTracker::InitializePools() {
    const auto fill = [&](const std::shared_ptr<const UnitFull>& config, Factions faction) {
        if (config) pools->CreateUnitPool(config, faction, settings->unitSquadPoolSize);
    };
    for (const LinkToUnit& link : battleStartData.playerData.battleDeck.units) {
        fill(GetUnitConfig(Factions::Left, link), Factions::Left);
    }
    const BattleParticipantData& enemy = battleStartData.enemyData;
    for (const FortBuildingData& building : enemy.buildings) {
        for (const LinkToUnit& link : building.units) {
            // An enemy unit without a state gets no pool, while the player's deck above goes
            // through GetUnitConfig, which falls back to a default state.
            const auto state = FindState(Factions::Right, link);
            if (link.HasValue() && state) fill(UnitStatGenerator::GetConfig(Factions::Right, *state), Factions::Right);
        }
    }
}

/// Each income rolls as it is made, so their order is part of the result.
void BattleTracker::InitResources() {
    const auto makeResources = [&](Factions faction, int unitLimit, int energy) {
        auto& resources = SideOf(faction).resources;
        resources = std::make_unique<ResourceTracker>(*this, faction, unitLimit, settings->unitsSpawnCooldownTicks,
                                                      energy, settings->energyAccumulationLimit);
        // The initial units were placed before this tracker existed, so it has to be told of them.
        resources->NotifyAboutUnitsCountChange();
    };
    makeResources(Factions::Left, settings->playerUnitSpawnLimit, settings->playerInitialEnergyValue);
    makeResources(Factions::Right, settings->enemyUnitSpawnLimit, settings->enemyInitialEnergyValue);

    const auto found = Services::BundlesManager().GetByLink<CardGenerator>(battleStartData.cardGeneratorLink);
    const CardGenerator generator = found ? *found : CardGenerator();
    const auto makeIncome = [&](Factions faction) {
        auto& income = SideOf(faction).income;
        income = std::make_unique<ResourceIncomeManager>(*this, generator, faction);
        // Both sides' incomes share one list, and each addition resets the due tick so that the
        // next walk is not left out.
        std::ranges::copy(income->GetAllIncomes(), std::back_inserter(deferredIncomes));
        incomesDueTick = std::numeric_limits<int>::min();
    };
    makeIncome(Factions::Left);
    playerAbilityIncomeManager =
        std::make_unique<AbilityIncomeManager>(*this, generator, battleStartData.playerData.totalPvpRating,
                                               [this](const LinkToCard& card) { Enroll(Factions::Left, card); });

    // A record does not name the computer opponent, but only such an opponent has a deck.
    const bool enemyDeploys =
        ReplayMode() ? !battleStartData.enemyData.battleDeck.units.empty() : battleStartData.enemyAI.HasValue();
    if (enemyDeploys) makeIncome(Factions::Right);
}

/// Reads only what a record holds too, so that a replay gets the same values whoever watches it.
LevelStats BattleTracker::FindAbilitiesLevelStats() const {
    IConfigManager& config = Services::ConfigManager();
    std::optional<UnitState> gorlass;
    if (const UnitShell* onField = GetGorlass(Factions::Left, false)) {
        gorlass = onField->Config().unitState;
    } else {
        for (const UnitState& state : battleStartData.playerData.states.GetStates()) {
            const auto unit = config.GetUnit(state.linkToUnit);
            // Of equal levels the first stays: 4, 7, 7 picks the first 7.
            if (unit && unit->isGorlass && (!gorlass || state.level > gorlass->level)) gorlass = state;
        }
    }
    const auto levels =
        gorlass ? config.GetUnitLevels(gorlass->linkToUnit)
                : Services::BundlesManager().GetByLink<UnitLevels>(config.GameSettings()->player->fallbackUnitLevels);
    // The fallback levels serve only when there is no gorlass, at level 0. A gorlass whose levels
    // are not found gets the default stats.
    return levels ? levels->GetLevel(gorlass ? gorlass->level : 0).stats : LevelStats::Default();
}

void BattleTracker::Run() {
    Log::Info("starting battle. real time since startup: {0}", static_cast<float>(Time::Real()));
    // Due one second into the battle. It must be queued before the timer runs, since a headless
    // build plays its ticks inside that call.
    ExecuteOnTick([this] { DealOpeningHand(); }, settings->ticksPerSecond);
    timer->Run();
}

void BattleTracker::DealOpeningHand() {
    const BattleParticipantData& player = battleStartData.playerData;
    for (const LinkToCard& card : player.battleDeck.skills) {
        if (card.HasValue()) AddSkillCard(Factions::Left, card);
    }
    for (const LinkToCard& card : player.startAbilities) Enroll(Factions::Left, card);
}

void BattleTracker::Stop() {
    Log::Info("stopping battle. real time since startup: {0}", static_cast<float>(Time::Real()));
    timer->Finish();
}

/// The tracker outlasts the battlefield's scene, which is closed under a running replay when its viewer leaves.
void BattleTracker::StopWithoutField() {
    if (field) return;
    // These lists point to units that stood in the closed scene. SortBySide, run on the emptied
    // list, empties both sides too.
    units.clear();
    spots.Forget();
    fallen.clear();
    SortBySide();
    abilities.clear();
    // This is called at every frame start, and Finish logs an error unless the timer is playing.
    if (timer->State().Value() == BattleState::Playing) Stop();
}

void BattleTracker::RestartReplay() {
    if (!ReplayMode()) return;
    if (!battleFinished.Value()) Stop();
    // A copy, since this tracker dies on the way.
    Services::Scenario().ReplayBattle(BattleRecord(battleRecord));
}

void BattleTracker::Die() {
    pools->Release();
    UnitStatGenerator::Clear();
    // Destroys this component along with its object, so no member may be used after it.
    GetObject().DestroyNow();
}

}  // namespace Vorlen::Battle
