/*
 * Passes the starts and ends of a shell's tasks on to the unit's view as stops, runs and stuns.
 * Each Init stores the view before it subscribes, because the handlers rely on it.
 */
#include "presentation/View/Units/TaskViews.h"

#include "battle/DiscreteBattle/Units/Tasks/Idle.h"
#include "battle/DiscreteBattle/Units/Tasks/Jump.h"
#include "battle/DiscreteBattle/Units/Tasks/Move.h"
#include "battle/DiscreteBattle/Units/Tasks/Stun.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

void TaskViewBase::BeginStun() {
    // SetStun raises its own event but does not record a stop, so the stop is set separately.
    unitView->SetStopped(true);
    unitView->SetStun(true);
}

void TaskViewIdle::Init(UnitViewBattle& view, Battle::Idle& task) {
    TaskViewBase::Init(view);
    task.OnStart.Add(this, [this] { unitView->SetStopped(true); });
}

void TaskViewMove::Init(UnitViewBattle& view, Battle::Move& task) {
    TaskViewBase::Init(view);
    task.OnStart.Add(this, [this](Vector3Int oldToNewOffset, Vector3Int) {
        unitView->SetStopped(false);
        // A zero offset starts the run but leaves the heading as it is.
        unitView->RotateBodyAlong(oldToNewOffset);
    });
}

void TaskViewJump::Init(UnitViewBattle& view, Battle::Jump& task) {
    TaskViewBase::Init(view);
    task.OnStart.Add(this, [this] { BeginStun(); });
    task.OnEnd.Add(this, [this] { unitView->SetStun(false); });
}

void TaskViewStun::Init(UnitViewBattle& view, Battle::Stun& task) {
    TaskViewBase::Init(view);
    // Kept until the next start, so the link has to be set before the stun begins.
    task.OnVFXSet.Add(this, [this](const LinkToVFXEffect& link) { vfxLink = link; });
    task.OnStart.Add(this, [this] {
        BeginStun();
        unitView->AddVFX(stunEffectId, vfxLink);
    });
    task.OnEnd.Add(this, [this] {
        unitView->SetStun(false);
        unitView->RemoveVFX(stunEffectId);
    });
}

}  // namespace Vorlen::Presentation
