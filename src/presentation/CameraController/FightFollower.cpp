/*
 * Glides the camera along x while a battle is being watched. Each update first extends the hold if
 * the camera is not at rest, then asks IsWatched whether to act and Focus where to go, and hands
 * the controller a pivot somewhat nearer to that point. Without a focus the view stays where it
 * is.
 */
#include "presentation/CameraController/FightFollower.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Services.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(FightFollower);

void FightFollower::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("controller", controller);
    fields.Add("restSeconds", restSeconds);
    fields.Add("glideRate", glideRate);
    fields.Add("fightTicks", fightTicks);
}

void FightFollower::OnUpdate() {
    const double now = Time::Unscaled();
    if (!controller->IsAtRest()) heldUntil = now + restSeconds;
    if (now < heldUntil || !IsWatched()) return;
    const std::optional<float> focus = Focus();
    if (!focus) return;
    // Game time, so that a paused battle holds the view still.
    const float share = 1 - std::exp(-glideRate * static_cast<float>(Time::Delta()));
    Vector3 pivot = GetObject().Position();
    // The exponential share makes the pace independent of the frame rate: at a rate of 1.5, one
    // second covers about 78 % of the way to a still focus, however many frames it has.
    pivot.x += (*focus - pivot.x) * share;
    controller->Glide(pivot);
}

bool FightFollower::IsWatched() const {
    if (Services::CurrentGameMode() != GameMode::Battle) return false;
    IBattleUI& ui = Services::BattleUI();
    if (!ui.BattleHudReady().Value() || ui.InteractingWithCards().Value()) return false;
    IBattleTracker& tracker = Services::BattleTracker();
    if (tracker.BattleFinished().Value()) return false;
    return tracker.ReplayMode() || ui.DecisionMakerToggleState().Value() == BattleDecisionMakerState::Enabled;
}

std::optional<float> FightFollower::Focus() const {
    IBattleTracker& tracker = Services::BattleTracker();
    std::vector<IBattleUnit*> units;
    tracker.GetUnits(units);
    // At tick 100 with 20 fightTicks, a hit at tick 81 still counts and one at 80 does not.
    const int recently = tracker.CurrentTimerTick() - fightTicks;
    std::optional<float> fightFrom, fightTo, lead;
    for (IBattleUnit* unit : units) {
        const float x = unit->Position().Value().ToVector3().x;
        if (unit->IsAttacking() || unit->LastDamagedTick().Value() > recently) {
            fightFrom = std::min(fightFrom.value_or(x), x);
            fightTo = std::max(fightTo.value_or(x), x);
        }
        // The player's side fights from the left.
        if (unit->IsMovable() && unit->Faction() == Factions::Left) lead = std::max(lead.value_or(x), x);
    }
    // The middle between the outermost fighters, not their average: fighters at 10, 12 and 40 give
    // 25.
    if (fightFrom) return (*fightFrom + *fightTo) / 2;
    return lead;
}

}  // namespace Vorlen::Presentation
