/*
 * Plays a death by moving the view up to its grandparent, waiting there and then hiding either one
 * part or the whole view. The handle to the old parent also marks the view as dead: Play sets it,
 * and Cancel uses it to go back and clears it.
 */
#include "presentation/View/Units/DeathPlayer.h"

#include "core/Timers/Timers.h"
#include "engine/render/ParticleSystem.h"
#include "meta/Art/PickMaterialByFaction.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(DeathPlayer);

void DeathPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("deathDuration", deathDuration);
    fields.Add("destructionTemplate", destructionTemplate);
    fields.Add("optionalDisablePivot", optionalDisablePivot);
}

void DeathPlayer::OnCreate() {
    if (!GetComponent<UnitViewBattle>()) Log::Error("unit for death not found: {0}", GetObject().Name());
}

void DeathPlayer::Play(Factions faction) {
    if (destructionTemplate) ShowDestruction(faction);
    // A view that is already away would take its temporary parent for its home.
    if (home || !GetObject().ActiveInHierarchy()) return;
    home = GetObject().Parent();
    GetObject().SetParent(home->Parent());
    StartRoutine(HideLater());
}

void DeathPlayer::ShowDestruction(Factions faction) const {
    SceneObject* wreck = destructionTemplate->GetObject().Clone(GetObject().Position(), GetObject().WorldRotation());
    Meta::PickMaterialByFactionHelper::Apply(*wreck, faction);
    // The timer runs apart from this view's routine, so a cancelled death does not keep the wreck
    // on the field.
    Timers::Instance().Wait(destructionTemplate->Duration()).Done(wreck, [wreck] { wreck->Destroy(); });
}

Routine DeathPlayer::HideLater() {
    co_await WaitSeconds(deathDuration);
    if (optionalDisablePivot) {
        // The view itself stays active and away from its shell until Cancel is called.
        optionalDisablePivot->SetActive(false);
    } else {
        Cancel();
    }
}

void DeathPlayer::Cancel() {
    if (!home) return;
    // This also ends the wait, and takes the animation out of its last pose.
    GetObject().SetActive(false);
    GetObject().SetParent(std::exchange(home, nullptr).Get());
    // Shown again for the next life, although the view as a whole is inactive for now.
    if (optionalDisablePivot) optionalDisablePivot->SetActive(true);
}

}  // namespace Vorlen::Presentation
