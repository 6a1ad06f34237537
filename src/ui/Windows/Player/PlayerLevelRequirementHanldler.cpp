/*
 * Compares the player's level with the required one at start and again when the level changes, and
 * hands the result to the derived class.
 */
#include "ui/Windows/Player/PlayerLevelRequirementHanldler.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

void PlayerLevelRequirementHanldler::ValidateCurrentLevel() {
    ValidateLevel(Services::ProfileManager().PlayerLevel().Value());
}

void PlayerLevelRequirementHanldler::OnStart() {
    Services::ProfileManager().PlayerLevel().OnValueChanged.Add(this, &PlayerLevelRequirementHanldler::ValidateLevel);
    ValidateCurrentLevel();
}

}  // namespace Vorlen::UI
