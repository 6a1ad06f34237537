#pragma once

#include "core/Interfaces/IFortManager.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Fort/BuildingInfoPanelDesc.h"
#include "ui/Windows/Fort/BuildingUpgradeLevel.h"

namespace Vorlen::UI {

class HeaderRight;

/// One building: its next level with the price and what stands in the way, or at the highest its description.
class BuildingInfoWindow final : public BaseWindowWith<FortBuildingData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnHiding() override;
    void OnWindowCoverClick() override { StackingHide(); }

    void SetUp();
    /// True when all are met.
    bool ShowRequirements(bool canUpgrade);
    /// The buildings of the shop that the fort may have more of at that level.
    static std::vector<LinkToUnit> GetUnlockedByHQBuildings(uint32_t hqLevel);

    std::vector<Handle<Button>> closeButtons;
    Handle<TextL10nWrapper> titleText;
    Handle<Text> levelText;
    Handle<BuildingUpgradeLevel> levelUpgradePanel;
    Handle<ElementSet> buildingUpgradeRequirements;
    Handle<ElementSet> unlockedBuildingsSet;
    Handle<SceneObject> buildingUpgradeRequirementsPanel;
    Handle<HeaderRight> headerRight;
    Handle<Button> okayButton;
    Handle<BuildingInfoPanelDesc> maxLevelPanel;
    Handle<Image> currentlevelIcon;
    Handle<Image> nextLevelIcon;
    Handle<SceneObject> levelUpPanelRoot;

    Handle<IFortManager> fortManager;
};

}  // namespace Vorlen::UI
