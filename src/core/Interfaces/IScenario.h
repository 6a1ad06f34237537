#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Battle/BattleStartData.h"

namespace Vorlen::inline Core {

/// What the run does after start-up. A scenario throws for an operation that it does not support.
class IScenario {
public:
    virtual ~IScenario() = default;

    /// Fails when the battle can't be registered.
    virtual IPromise<> GoBattle(BattleStartData data) = 0;
    virtual void ReplayBattle(BattleRecord record) = 0;
    /// Opens the fort.
    virtual IPromise<> GoMeta() = 0;
    /// Leaves a finished battle for the fort, and the window that follows it.
    virtual void ReturnToMeta() = 0;
    virtual void ReturnToMetaSkipResults() = 0;
};

}  // namespace Vorlen::inline Core
