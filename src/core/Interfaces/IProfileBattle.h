#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/DTO/BattleArguments.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// Registers battles with the server and reports how they ended.
class IProfileBattle {
public:
    Event<BattleStartData> OnBattleStartAttempt;
    /// With the server's battle id and seed.
    Event<BattleStartData> OnBattleStarted;
    /// With the server's change of rating.
    Event<Data::BattleTotalData> OnBattleFinished;

    virtual ~IProfileBattle() = default;

    virtual IPromise<BattleArguments> RegisterBattle(const BattleStartData& startData) = 0;
    /// Throws `std::logic_error` when no battle is registered.
    virtual IPromise<BattleResult> FinishBattle(const Data::BattleTotalData& battleTotalData) = 0;

    /// For the battles that the server does not hear of.
    virtual void RegisterBattleLocally(const BattleStartData& startData) = 0;
    virtual void FinishBattleLocally(const Data::BattleTotalData& battleTotalData) = 0;

    /// Of the last finished battle, until it is cleared.
    virtual const std::optional<Data::BattleTotalData>& BattleTotalData() const = 0;
    virtual void ClearBattleData() = 0;

    /// The experience that the last battle earned.
    virtual uint32_t CachedBattleExp() const = 0;
    virtual void ClearCachedBattleExp() = 0;

    /// Asks the server only for a paid refresh, or when the last list has run out.
    virtual IPromise<PvpOpponentsList> GetEnemies(bool paidRefresh) = 0;
};

}  // namespace Vorlen::inline Core
