#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Battle/BattleEnums.h"

namespace Vorlen::inline Core {

/// The clock of the running battle. Times are seconds of battle time.
class IBattleTimer {
public:
    virtual ~IBattleTimer() = default;

    virtual IStatefulEvent<BattleState>& State() = 0;
    virtual IStatefulEvent<int>& TimePassedInt() = 0;
    virtual IStatefulEvent<float>& TimePassedFloat() = 0;
    virtual IStatefulEvent<int>& TimeLeft() = 0;
    /// The last tick that was processed.
    virtual IStatefulEvent<int>& Tick() = 0;

    /// Plays every tick up to `newTime`. The clock never goes back.
    virtual void SetNewTime(float newTime) = 0;
};

}  // namespace Vorlen::inline Core
