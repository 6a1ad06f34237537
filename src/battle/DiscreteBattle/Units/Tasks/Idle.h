#pragma once

#include "battle/DiscreteBattle/Units/Tasks/BaseTask.h"
#include "engine/base/Event.h"

namespace Vorlen::Battle {

/// Standing still.
class Idle final : public BaseTask {
public:
    using BaseTask::BaseTask;

    Event<> OnStart;

    void ProcessStart() override { OnStart.Raise(); }
};

}  // namespace Vorlen::Battle
