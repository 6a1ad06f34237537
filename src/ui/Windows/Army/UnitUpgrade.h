#pragma once

#include "ui/Windows/Army/UnitInfo.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// All heroes, or all other units.
struct UnitUpgradeInitData {
    std::vector<UnitState> units;
    int32_t selectedUnitIndex = 0;
};

/// The player's units one by one, on the unit stage.
class UnitUpgrade final : public BaseWindowWith<UnitUpgradeInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnInit() override;
    void OnShowing() override;
    void OnHiding() override;
    void HandleEscapeButton() override;

    void OnUnitUpgraded(int index);
    void OnUnitUnlocked();

    Handle<UnitInfo> unitInfo;

    SharedUnits units = std::make_shared<std::vector<UnitState>>();
    Handle<IUnitPreviewSlot> unitSlot;
    bool unitInfoInited = false;
};

}  // namespace Vorlen::UI
