/*
 * Shows a type's sprite with a number beside it, and keeps the type so that the tooltip can be
 * built on request. A type printed as X gives the key "#tooltip_X".
 */
#include "ui/Windows/Elements/BuildingCounter.h"

#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingCounter);

void BuildingCounter::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("count", count);
}

void BuildingCounter::Init(const GameSettingsUI::UnitTypeIcon& type, int buildings) {
    unitType = type.unitType;
    icon->SetSprite(type.sprite);
    count->SetText(std::to_string(buildings));
}

std::string BuildingCounter::GetTooltipText() const {
    return Localized(Format("#tooltip_{0}", unitType));
}

}  // namespace Vorlen::UI
