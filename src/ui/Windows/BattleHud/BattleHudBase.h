#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::inline Core {
class IBattleUnit;
}

namespace Vorlen::UI {

class CardsController;
class GorlassStatus;
class UnitHuds;

/// What lies over the field in a battle and in a replay alike.
class BattleHudBase : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void ShowHUDForUnit(IBattleUnit& unit, SceneObject* hudMarker);
    IStatefulEvent<bool>& InteractingWithCards();

    virtual IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() = 0;
    virtual void InitDecisionMakerToggleState(BattleDecisionMakerState state) = 0;

protected:
    void OnLoad() override;
    /// Takes away the controls that are of no more use.
    virtual void OnBattleFinished();

private:
    void OnShowing() override;
    void HandleEscapeButton() override { Pause(); }

    void Pause();

    Handle<Button> exitButton;
    Handle<CardsController> cardsController;
    Handle<SceneObject> resourcesInfoPanel;
    Handle<UnitHuds> unitHuds;
    Handle<GorlassStatus> gorlassStatus;
};

}  // namespace Vorlen::UI
