#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/AbilityCardState.h"
#include "data/SharedData/DTO/BattleArguments.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Data {
struct BattleStartData;
struct BattleTotalData;
struct ServerAddress;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {

/// The battle bot's connection to the service that hands it battles.
class IServerAPIBattleBot {
public:
    virtual ~IServerAPIBattleBot() = default;

    /// The bot player's units, ability cards and rating.
    Event<std::vector<UnitState>, std::vector<AbilityCardState>, int64_t> OnUserLogin;
    Event<> OnLetsBattleCommand;
    Event<> OnConnectionLost;

    virtual void Init(uint64_t buildNumber) = 0;
    virtual void Run(const ServerAddress& settings) = 0;
    virtual IPromise<BattleArguments> StartBattle(const BattleStartData& battleStartData) = 0;
    virtual IPromise<BattleResult> FinishBattle(uint64_t battleId, const BattleTotalData& battleTotalData) = 0;
};

}  // namespace Vorlen::inline Core
