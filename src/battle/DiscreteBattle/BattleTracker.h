#pragma once

#include <functional>
#include <limits>

#include "battle/DiscreteBattle/Units/UnitList.h"
#include "battle/DiscreteBattle/Units/UnitSpots.h"
#include "core/Interfaces/IBattleTracker.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/Battle/DeferredSpawn.h"
#include "data/SharedData/Cm/Vector3Cm.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/SharedData/DTO/BattleDeck.h"
#include "data/SharedData/DTO/UnitFull.h"
#include "data/SharedData/UnitState.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
struct DamageEvent;
struct GameSettingsBattle;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {
class IBattleNavigation;
}

namespace Vorlen::Battle {

class AbilityIncomeManager;
class BaseAbility;
class BattleTimer;
class CoversTracker;
class FormationPresets;
class ResourceIncomeManager;
class ResourceTracker;
class SpawnAreaController;
class UnitPools;

/// One battle, from its set-up to its result. Its sources are split by subject: the set-up and the tick, spawning,
/// queries, and the result.
class BattleTracker final : public Component, public IBattleTracker {
public:
    BattleTracker();
    ~BattleTracker() override;

    static int GetStarsCount(BattleResultType resultType, int battleScore, const GameSettingsBattle& settings);

    void InitAndRun(BattleStartData battleStartData) override;
    void InitAndRun(BattleRecord battleRecord, Factions viewer) override;
    void Stop() override;
    void Die() override;
    void BreakOutOfBattle() override;
    void RestartReplay() override;
    /// At the end of that tick, or at once when it has already come.
    void ExecuteOnTick(std::function<void()> action, int timeTick);

    IStatefulEvent<bool>& InitState() override { return initState; }
    IStatefulEvent<bool>& BattleFinished() override { return battleFinished; }
    bool ReplayMode() const override { return battleStartData.battleType == BattleType::PvPReplay; }
    bool BaseDefenseMode() const override {
        return battleStartData.battleType == BattleType::CampaignDefense || viewerSide != Factions::Left;
    }
    Factions ViewerSide() const override { return viewerSide; }
    BattleTotalData GetBattleTotalData() const override { return battleTotalData; }
    int GetBattleDurationTicks() const override { return battleRecord.endBattleTick; }
    int CurrentTimerTick() const override { return currentTick; }
    IBattleTimer& BattleTimer() override;

    // What the battle's own classes read all the time; there from the start of the set-up.
    const BattleStartData& StartData() const { return battleStartData; }
    const GameSettingsBattle& Settings() const { return *settings; }
    IBattleNavigation& Navigation() const { return *navigation; }
    CoversTracker& Covers() const { return *covers; }
    /// Remembers its answers. Null for a card that the content does not have.
    const std::shared_ptr<const Card>& FindCard(const LinkToCard& linkToCard);

    IBattleIncomeManager& PlayerResourceIncomeManager() override;
    IBattleIncomeManager& PlayerAbilityIncomeManager() override;
    IBattleResourceTracker& PlayerResourceTracker() override;
    /// Null for anything but the two sides, and until the first units stand.
    ResourceTracker* GetResourceTracker(Factions faction) const;
    BattleDeck PlayerDeck() const override { return battleStartData.playerData.battleDeck; }
    int GetEnergyAmount(Factions faction) override;
    int GetActiveUnitsCount(Factions faction) override;
    int GetUnitsSpawnLimit(Factions faction);
    std::optional<int64_t> TryGetPvpRating(Factions faction) const override;

    /// In the order placed, with those that died in this tick. It grows when a unit is placed.
    const UnitList& Units() const { return units; }
    /// Those of one side, in the same order.
    const UnitList& UnitsOf(Factions faction) const { return SideOf(faction).units; }
    void GetAllUnits(UnitList& toFill) const { toFill.insert(toFill.end(), units.begin(), units.end()); }
    /// Replaces the list's contents with the living units, in the order placed.
    void GetLivingUnits(UnitList& toFill) const;
    UnitSpots& Spots() { return spots; }
    const UnitSpots& Spots() const { return spots; }
    /// A unit calls this as it dies.
    void CountFallen(UnitShell& unit) {
        fallen.push_back(&unit);
        spots.Refresh(unit);
    }
    void GetUnits(std::vector<IBattleUnit*>& toFill) const override;
    void GetUnits(std::vector<IBattleUnit*>& toFill, Factions faction) const override;
    IBattleUnit* GetGorlassUnit(std::optional<Factions> faction = {}) const override;
    UnitShell* GetHQ(Factions faction, bool notFoundIsError) const;
    UnitShell* GetGorlass(Factions faction, bool notFoundIsError) const;
    /// The unit that `faction` must destroy. It stays the answer after its death.
    UnitShell* GetMainTargetUnit(Factions faction);
    /// False when no win reason of `faction` names a unit to destroy, so that it never has a main target.
    bool SeeksMainTarget(Factions faction) const;
    /// The nearest enemy that the searcher sees within its aggro radius; of two as near, the later.
    UnitShell* GetUnitToAggro(UnitShell& searcher);
    /// Whether it has one: the search stops at the first that it finds.
    bool HasUnitToAggro(UnitShell& searcher);
    bool TryConvertUnitToEnemyFaction(UnitShell& target);
    std::shared_ptr<const UnitFull> GetUnitConfig(Factions faction, const LinkToUnit& linkToUnit) const override;
    std::optional<Vector3Int> GetObjectivePoint(BattleObjectives reason, Factions faction) const override;
    void RegisterCover(Component& cover) override;
    void UnregisterCover(Component& cover) override;

    bool HasDeferredUnitSpawn(Factions faction) const override;
    bool HasDeferredCardSpawn(Factions faction) const override;
    bool HasSpawnRoom(int squadSize, Factions faction);
    bool HasSpawnRoomForUnit(const LinkToUnit& linkToUnit, Factions faction) override;
    bool CanSpawnUnitAtPoint(Vector3 worldPosition, Factions faction, const LinkToUnit& linkToUnit) const override;
    bool CanSpawnCardAtPoint(Vector3 worldPosition, Factions faction, const LinkToCard& linkToCard) const override;
    int GetSpawnZoneIndicatorPositionX(Factions faction) const override;

    void SpawnUnit(Factions faction, const LinkToUnit& linkToUnit, Vector3 position, Quaternion rotation,
                   bool isUserCommand, bool isInitialSpawn) override;
    void SpawnCard(Factions faction, const LinkToCard& linkToCard, Vector3 position, Quaternion rotation,
                   bool isUserCommand) override;
    /// At once, and never recorded.
    void SpawnUnitWithState(Factions faction, const UnitState& state, Vector3 position, Quaternion rotation,
                            bool isUserCommand);
    /// Starts a copy of the template `ability`. `owner` is the unit that released it, if any.
    void SpawnAbility(int tick, Factions faction, const BaseAbility& ability, Vector3Int position, Quaternion rotation,
                      UnitShell* owner);

private:
    /// What the battle keeps for each of its two sides.
    struct Side {
        std::unique_ptr<ResourceTracker> resources;
        std::unique_ptr<ResourceIncomeManager> income;
        Handle<UnitShell> mainTarget;
        std::map<BattleObjectives, Handle<UnitShell>> objectives;
        UnitList units;  ///< Those of the battle's list on this side, in its order: searches for enemies read these.
    };

    struct TickAction {
        int tick;
        std::function<void()> action;
    };

    void OnCreate() override;
    void StopWithoutField();
    /// With `firstWillDo`, any unit to aggro that it finds, else the nearest.
    UnitShell* SearchAggro(UnitShell& searcher, bool firstWillDo);

    void OverrideAbilityCards(BattleParticipantData& player) const;
    void Init();
    void InitializePools();
    void InitResources();
    LevelStats FindAbilitiesLevelStats() const;
    void Run();
    void DealOpeningHand();

    void ProcessTick(int tick);
    void RemoveFinished(int tick);
    void ProcessRealTime(float battleTime);
    void Enroll(Factions faction, const LinkToCard& linkToCard);
    void AddEnergy(Factions faction, int amount);
    void AddSkillCard(Factions faction, const LinkToCard& linkToCard);

    void SpawnInitialUnits();
    void SpawnGorlass(Factions faction);
    void SpawnBuildings(Factions faction);
    void Spawn(const DeferredSpawn& spawn);
    void AddToDeferredSpawn(DeferredSpawn spawn);
    void SpawnUnitNow(const DeferredSpawn& spawn);
    void SpawnUnitNow(const DeferredSpawn& spawn, const std::shared_ptr<const UnitFull>& unitFull,
                      std::optional<Vector3Cm> viewOffset = {});
    bool TryPayForSquad(const DeferredSpawn& spawn, const UnitFull& unitFull);
    Vector3Int FindMemberCell(const DeferredSpawn& spawn, Vector3 formationOffset) const;
    void SpawnCardNow(const DeferredSpawn& spawn);
    FormationPresets& Formations();
    void ReportDamage(UnitShell* unit, const DamageEvent& damage);

    Side& SideOf(Factions faction) { return faction == Factions::Left ? left : right; }
    const Side& SideOf(Factions faction) const { return faction == Factions::Left ? left : right; }
    /// Parts the list by side again, after units have left it or changed sides.
    void SortBySide();
    const UnitState* FindState(Factions faction, const LinkToUnit& linkToUnit) const;
    UnitShell* FindObjectiveUnit(BattleObjectives reason, Factions faction) const;
    void CacheObjectives(Factions faction);

    void PayKillReward(UnitShell* unit);
    void CheckObjectives(bool timeExpired);
    bool IsAchieved(BattleObjectives objective, Factions faction, bool timeExpired) const;
    void HandleGameOver(BattleResultType resultType, BattleObjectives achievedObjective, int scoredTick);

    std::shared_ptr<const GameSettingsBattle> settings;
    IBattleNavigation* navigation = nullptr;
    Battle::BattleTimer* timer = nullptr;
    Handle<SceneObject> field;  ///< What the units stand under, in the battlefield's scene.
    int currentTick = 0;
    bool gameOver = false;

    BattleStartData battleStartData;
    BattleRecord battleRecord;
    Factions viewerSide = Factions::Left;
    BattleTotalData battleTotalData;
    BattleEndData::Stats battleStats;
    LevelStats abilitiesLevelStats;
    StatefulEventInt<bool> initState{false};
    StatefulEventInt<bool> battleFinished{false};

    Side left;
    Side right;
    std::unique_ptr<AbilityIncomeManager> playerAbilityIncomeManager;
    std::unique_ptr<SpawnAreaController> spawnAreaController;
    std::unique_ptr<CoversTracker> covers;
    std::unique_ptr<UnitPools> pools;
    FormationPresets* formationPresetsInstance = nullptr;

    std::map<LinkToCard, std::shared_ptr<const Card>> cards;
    std::vector<DeferredIncome> deferredIncomes;
    std::vector<DeferredSpawn> deferredSpawns;
    /// No entry of the list is due before this tick: most ticks carry out none, and its walk is left out.
    int incomesDueTick = std::numeric_limits<int>::min();
    int spawnsDueTick = std::numeric_limits<int>::min();
    std::vector<TickAction> executeOnTickActionList;
    UnitList units;
    UnitList fallen;  ///< Those of `units` that died in this tick.
    UnitSpots spots;  ///< Those of `units`.
    std::vector<BaseAbility*> abilities;
    int unitsCounter = 0;
};

}  // namespace Vorlen::Battle
