/*
 * Picks a building's sprite for a given level and keeps the link, from which the tooltip's name is
 * looked up when asked for. Init has to run before the tooltip means anything, and again when the
 * level changes, since the sprite is not refreshed by itself.
 */
#include "ui/Windows/Fort/BuildingIcon.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Unit.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingIcon);

void BuildingIcon::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("icon", icon);
}

void BuildingIcon::Init(const LinkToUnit& building, uint32_t level) {
    link = building;
    icon->SetSprite(Services::ConfigManager().GetUnit(link)->GetBuildingIcon(level));
}

std::string BuildingIcon::GetTooltipText() const {
    return Localized(Unit::GetKeyName(link));
}

}  // namespace Vorlen::UI
