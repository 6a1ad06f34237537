#pragma once

#include "ui/Windows/BattleIndicators/UnitHud.h"

namespace Vorlen::UI {

/// Hands out the health bars of units and buildings.
class UnitHuds final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowHUDForUnit(IBattleUnit& unit, SceneObject* marker);

private:
    Handle<UnitHud> hudUnitTemplate;
    Handle<UnitHud> hudBuildingTemplate;
    Handle<SceneObject> hudsParent;

    std::vector<Handle<UnitHud>> hudUnitInstances;
    std::vector<Handle<UnitHud>> hudBuildingInstances;
};

}  // namespace Vorlen::UI
