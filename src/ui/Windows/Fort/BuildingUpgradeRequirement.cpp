/*
 * Fills one line of the requirements list with the level needed and, by usePlayerLevel, a label
 * saying whether the player or the headquarters must reach it.
 */
#include "ui/Windows/Fort/BuildingUpgradeRequirement.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingUpgradeRequirement);

void BuildingUpgradeRequirement::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("levelNeeded", levelNeeded);
    fields.Required("typeName", typeName);
}

void BuildingUpgradeRequirement::SetUp(const LevelRequirement& requirement) {
    levelNeeded->Localize("#unit_level", requirement.level);
    typeName->Localize(requirement.usePlayerLevel ? "#requirement_player_level" : "#requirement_hq_level");
}

}  // namespace Vorlen::UI
