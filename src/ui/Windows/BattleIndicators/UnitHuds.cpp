/*
 * Gives a unit or a building its floating bar, choosing the template and the list of instances to
 * match, and binds the bar to the unit and its marker.
 */
#include "ui/Windows/BattleIndicators/UnitHuds.h"

#include "core/Interfaces/IBattleUnit.h"
#include "ui/Windows/BattleIndicators/TakeInactive.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitHuds);

void UnitHuds::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("hudUnitTemplate", hudUnitTemplate);
    fields.Add("hudBuildingTemplate", hudBuildingTemplate);
    fields.Required("hudsParent", hudsParent);
}

void UnitHuds::ShowHUDForUnit(IBattleUnit& unit, SceneObject* marker) {
    if (!unit.Config().unit.showBattleHud) return;
    const bool building = unit.IsBuilding();
    const Handle<UnitHud>& original = building ? hudBuildingTemplate : hudUnitTemplate;
    // Both templates are added as fields without being required, so an unset one is caught here,
    // before it is dereferenced.
    if (!original) return Log::Error("hud for {0} not attached to UnitHuds component", building ? "building" : "unit");
    TakeInactive(building ? hudBuildingInstances : hudUnitInstances, *original, *hudsParent).Init(unit, marker);
}

}  // namespace Vorlen::UI
