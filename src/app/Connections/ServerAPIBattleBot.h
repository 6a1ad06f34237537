#pragma once

#include "app/Connections/ServiceConnection.h"
#include "core/Interfaces/IServerAPIBattleBot.h"
#include "core/Promises/Deferred.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Battle/BattleTotalData.h"

namespace Vorlen::App {

/// Speaks the bot service's protocol. An answer without a body is a refusal, and ends the connection.
class ServerAPIBattleBot final : public ServiceConnection, public IServerAPIBattleBot {
public:
    void Init(uint64_t number) override { buildNumber = number; }
    /// Throws when the command line has no login key.
    void Run(const ServerAddress& settings) override;
    IPromise<BattleArguments> StartBattle(const BattleStartData& battleStartData) override;
    IPromise<BattleResult> FinishBattle(uint64_t battleId, const BattleTotalData& battleTotalData) override;

private:
    void OnMessage(const Protobuf::Message& message) override;
    void OnLost() override;

    uint64_t buildNumber = 0;
    Deferred<BattleArguments> started;
    Deferred<BattleResult> finished;
};

}  // namespace Vorlen::App
