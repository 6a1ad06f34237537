/*
 * Keeps a unit busy for a span of ticks without doing anything in them; watchers learn of it
 * through the events.
 */
#pragma once

#include "battle/DiscreteBattle/Units/Tasks/BaseTask.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Event.h"

namespace Vorlen::Battle {

/// Being unable to act.
class Stun final : public BaseTask {
public:
    using BaseTask::BaseTask;

    // Raised and watched on the battle's thread alone.
    Event<> OnStart{Threads::One};
    Event<> OnEnd{Threads::One};
    Event<LinkToVFXEffect> OnVFXSet{Threads::One};

    void Init(int startTick, int duration, const LinkToVFXEffect& vfxLink) {
        BaseTask::Init(startTick, duration);
        // Raised while the task is being set up, so ahead of OnStart.
        OnVFXSet.Raise(vfxLink);
    }

    void ProcessStart() override { OnStart.Raise(); }
    // Watchers cannot tell a stun cut short from one that ran out.
    void ProcessUnexpectedEnd() override { OnEnd.Raise(); }
    void ProcessEnd() override { OnEnd.Raise(); }
};

}  // namespace Vorlen::Battle
