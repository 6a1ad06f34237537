#pragma once

#include "battle/DiscreteBattle/Units/Tasks/BaseTask.h"
#include "engine/base/Event.h"

namespace Vorlen::Battle {

/// Standing still.
class Idle final : public BaseTask {
public:
    using BaseTask::BaseTask;

    // Raised and watched on the battle's thread alone.
    Event<> OnStart{Threads::One};

    void ProcessStart() override { OnStart.Raise(); }
};

}  // namespace Vorlen::Battle
