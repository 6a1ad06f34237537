/*
 * Adds a highlight to the level lock, on while the level is met and the mode's transition isn't
 * among the tried ones.
 */
#include "ui/Windows/Player/PlayModeLevelLock.h"

#include "core/Interfaces/IProfileManager.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PlayModeLevelLock);

void PlayModeLevelLock::Describe(Fields& fields) {
    LockedByPlayerLevel::Describe(fields);
    fields.Required("transitionType", transitionType);
    fields.Required("untouchedModeVFX", untouchedModeVFX);
}

void PlayModeLevelLock::OnCreate() {
    LockedByPlayerLevel::OnCreate();
    GetButton().OnClick.Add(this, [this] {
        Services::ProfileManager().SetMainMenuTransitionsState(transitionType);
        // Checked again after the transition is reported, so that the highlight is worked out anew
        // right after the click.
        ValidateCurrentLevel();
    });
}

void PlayModeLevelLock::OnLevelValidated(bool met) {
    LockedByPlayerLevel::OnLevelValidated(met);
    const auto tried = Services::ProfileManager().GetMainMenuTransitionsState().triedTransitions;
    untouchedModeVFX->SetActive(met && std::ranges::count(tried, transitionType) == 0);
}

}  // namespace Vorlen::UI
