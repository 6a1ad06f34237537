#pragma once

#include <optional>
#include <vector>

#include "core/Interfaces/IBattleIncomeManager.h"
#include "core/Interfaces/IBattleResourceTracker.h"
#include "core/Interfaces/IBattleTimer.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/DTO/BattleDeck.h"
#include "engine/base/Quaternion.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Engine {
class Component;
}

namespace Vorlen::inline Data {
struct UnitFull;
}

namespace Vorlen::inline Core {

class IBattleUnit;

/// The running battle, as everything outside it sees it. Resources, incomes and deploy zones exist once `InitState`
/// is true.
class IBattleTracker {
public:
    virtual ~IBattleTracker() = default;

    /// Just before the gorlasses and buildings are placed.
    Event<> OnTimeForLegacyInitialSpawners;
    Event<IBattleUnit*> OnUnitSpawned;
    Event<IBattleUnit*> OnUnitDamaged;
    /// An enemy's death paid its kill reward.
    Event<IBattleUnit*> OnDeathEnergyGenerated;
    Event<Factions, LinkToUnit> OnUnitSquadSpawned;
    /// When the command is given; the card acts on a later tick, and can still fail there.
    Event<Factions, LinkToCard> OnAbilityCardUsed;
    Event<float> OnBattleTimeChanged;
    /// These two are for the player's side only.
    Event<LinkToCard> OnSkillCardAdded;
    Event<int> OnEnergyAdded;

    virtual void InitAndRun(BattleStartData battleStartData) = 0;
    /// A record that names an unknown battlefield, card generator or side is logged and not started. `viewer` is the
    /// side of the player who watches it; the battle itself never reads it.
    virtual void InitAndRun(BattleRecord battleRecord, Factions viewer) = 0;
    virtual void Stop() = 0;
    virtual void Die() = 0;
    /// Surrenders, unless the battle is already over.
    virtual void BreakOutOfBattle() = 0;
    virtual void RestartReplay() = 0;

    virtual IStatefulEvent<bool>& InitState() = 0;
    virtual IStatefulEvent<bool>& BattleFinished() = 0;
    virtual bool ReplayMode() const = 0;
    /// The viewer defends a fort, and has no cards to play: in a campaign defence, or watching an attack on it.
    virtual bool BaseDefenseMode() const = 0;
    /// The side of the player who watches: Left, but for the replay of another player's attack on the viewer's fort.
    virtual Factions ViewerSide() const = 0;
    /// The side as the views show it: the viewer's own is shown as Left, in the player's colour.
    Factions SideAsSeen(Factions side) const { return ViewerSide() == Factions::Left ? side : Invert(side); }
    /// Empty before game over.
    virtual BattleTotalData GetBattleTotalData() const = 0;
    /// The record's last tick: the largest int in a new battle, until it ends.
    virtual int GetBattleDurationTicks() const = 0;
    virtual int CurrentTimerTick() const = 0;
    virtual IBattleTimer& BattleTimer() = 0;

    virtual IBattleIncomeManager& PlayerResourceIncomeManager() = 0;
    virtual IBattleIncomeManager& PlayerAbilityIncomeManager() = 0;
    virtual IBattleResourceTracker& PlayerResourceTracker() = 0;
    virtual BattleDeck PlayerDeck() const = 0;
    virtual int GetEnergyAmount(Factions faction) = 0;
    virtual int GetActiveUnitsCount(Factions faction) = 0;
    virtual std::optional<int64_t> TryGetPvpRating(Factions faction) const = 0;

    /// These append the living units, in the order placed.
    virtual void GetUnits(std::vector<IBattleUnit*>& toFill) const = 0;
    virtual void GetUnits(std::vector<IBattleUnit*>& toFill, Factions faction) const = 0;
    virtual IBattleUnit* GetGorlassUnit(std::optional<Factions> faction = {}) const = 0;
    /// Null for a unit that the content does not have.
    virtual std::shared_ptr<const UnitFull> GetUnitConfig(Factions faction, const LinkToUnit& linkToUnit) const = 0;
    /// Where the unit that `faction` must destroy stands, or fell.
    virtual std::optional<Vector3Int> GetObjectivePoint(BattleObjectives reason, Factions faction) const = 0;
    virtual void RegisterCover(Component& cover) = 0;
    virtual void UnregisterCover(Component& cover) = 0;

    virtual bool HasDeferredUnitSpawn(Factions faction) const = 0;
    virtual bool HasDeferredCardSpawn(Factions faction) const = 0;
    virtual bool HasSpawnRoomForUnit(const LinkToUnit& linkToUnit, Factions faction) = 0;
    virtual bool CanSpawnUnitAtPoint(Vector3 worldPosition, Factions faction, const LinkToUnit& linkToUnit) const = 0;
    virtual bool CanSpawnCardAtPoint(Vector3 worldPosition, Factions faction, const LinkToCard& linkToCard) const = 0;
    virtual int GetSpawnZoneIndicatorPositionX(Factions faction) const = 0;

    /// A command waits for the next tick that has none. A user command is tested, paid for and recorded.
    virtual void SpawnUnit(Factions faction, const LinkToUnit& linkToUnit, Vector3 position, Quaternion rotation,
                           bool isUserCommand, bool isInitialSpawn) = 0;
    virtual void SpawnCard(Factions faction, const LinkToCard& linkToCard, Vector3 position, Quaternion rotation,
                           bool isUserCommand) = 0;
};

}  // namespace Vorlen::inline Core
