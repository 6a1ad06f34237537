#pragma once

#include "ui/Windows/Answer.h"
#include "ui/Windows/Army/UnitInfo.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

struct UnitSelectionInitData {
    std::vector<UnitState> units;
    int32_t selectedUnitIndex = 0;
    std::optional<int32_t> unitSlotIndex;  ///< Empty for the hero.
    bool isGorlass = false;
};

/// Pages through the units that could take a slot of the team's stage, and answers with the chosen one.
class UnitSelection final : public BaseWindowWith<UnitSelectionInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;
    IPromise<UnitState> Choice() { return unitSelectionDeferred.Promise(); }

private:
    void OnLoad() override;
    void OnInit() override;
    void OnShowing() override;
    void HandleEscapeButton() override;

    void ShowUnit(int32_t index, bool resetToHomePanel);
    void UpdateSelectButton();
    void OnUnitUpgraded();

    Handle<UnitInfo> unitInfo;
    Handle<Button> selectUnitButton;
    Handle<TextL10nWrapper> selectUnitButtonTitle;

    SharedUnits units;
    Answer<UnitState> unitSelectionDeferred{*this};
};

}  // namespace Vorlen::UI
