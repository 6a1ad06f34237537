#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {
class Idle;
class Jump;
class Move;
class Stun;
}  // namespace Vorlen::Battle

namespace Vorlen::Presentation {

class UnitViewBattle;

/// Shows one of a shell's tasks on the unit's view, whose object it shares.
class TaskViewBase : public Component {
protected:
    void Init(UnitViewBattle& view) { unitView = &view; }
    void BeginStun();

    UnitViewBattle* unitView = nullptr;
};

class TaskViewIdle final : public TaskViewBase {
public:
    void Init(UnitViewBattle& view, Battle::Idle& task);
};

class TaskViewMove final : public TaskViewBase {
public:
    void Init(UnitViewBattle& view, Battle::Move& task);
};

/// Being thrown looks like being stunned.
class TaskViewJump final : public TaskViewBase {
public:
    void Init(UnitViewBattle& view, Battle::Jump& task);
};

class TaskViewStun final : public TaskViewBase {
public:
    void Init(UnitViewBattle& view, Battle::Stun& task);

private:
    /// Far from the ids of buffs and effects, which count up from zero.
    static constexpr int stunEffectId = -353253601;

    LinkToVFXEffect vfxLink;
};

}  // namespace Vorlen::Presentation
