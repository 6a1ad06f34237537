#pragma once

#include "data/SharedData/UnitState.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Army/PreviewDrag.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Portraits/UnitPersonalizer.h"

namespace Vorlen::UI {

class HeaderLeft;
class HeaderRight;
class UnitInfoPanelDesc;
class UnitInfoPanelUpgradeLevel;
class UnitTierUpgradePanel;

/// A list of units that a window and its `UnitInfo` both change.
using SharedUnits = std::shared_ptr<std::vector<UnitState>>;

/// Shows one unit of a list over its place on a stage, pages through the list, and sells levels and tiers.
class UnitInfo final : public ElementBase, public UnitPersonalizer {
public:
    Event<> OnBackButtonPressed;
    Event<> OnHomeButtonPressed;
    /// With the selected index. The window then brings that entry up to date, and calls `Init` again.
    Event<int> OnUnitUpgraded;
    Event<> OnUnitChanged;

    void Describe(Fields& fields) override;

    /// An index outside the list stands for its nearest end.
    void Init(SharedUnits newUnits, int index, IUnitPreviewSlot& slot, bool resetToHomePanel);
    int SelectedUnitIndex() const { return selectedUnitIndex; }
    /// After the list has changed: finds the unit that is shown in it again.
    void KeepSelection();
    /// Goes back from the panel of a level or a tier to the unit, and answers whether one was open.
    bool LeavePanel();

private:
    void OnCreate() override;

    void SetupContent(bool isFirstInit);
    void ChangeUnit(int offset);
    void Select(const LinkToUnit& unit);
    void ShowPanel(const ElementBase* panel);
    void ShowHomePanel() { ShowPanel(nullptr); }
    void ShowUpgradePanel();
    void PlayLevelUp();
    void UnlockNextTier(const UnitState& state);
    void OnTierUnlocked(const LinkToUnit& oldUnit, const UnitState& newUnit);
    void UpdateNotificators(const LinkToUnit& unit);
    bool CanShowUnseeenUnitNotificator(int direction, bool gorlasses) const;

    Handle<HeaderLeft> headerLeft;
    Handle<HeaderRight> headerRight;
    Handle<Button> charSwitchLeftButton;
    Handle<Button> charSwitchRightButton;
    Handle<Button> hideTierUpgradePanelButton;
    Handle<SceneObject> unseenUnitNotificatorLeft;
    Handle<SceneObject> unseenUnitNotificatorRight;
    PreviewDrag previewDrag;
    Handle<UnitTierUpgradePanel> tierUpgradePanel;
    Handle<UnitInfoPanelDesc> panelDesc;
    Handle<UnitInfoPanelUpgradeLevel> panelUpgradeLevel;
    Handle<Button> upgradesFadeBackground;
    Handle<SceneObject> unitLevelButtonGroup;
    bool showUnseenUnitsNotifications = false;
    Handle<TextL10nWrapper> currentUnitName;
    Handle<TextL10nWrapper> level;
    Handle<TextL10nWrapper> maxLevel;
    Handle<Image> levelBGImage;
    Color maxLevelColor;
    Color regularLevelColor;

    Handle<IUnitPreviewSlot> unitPreviewSlot;
    SharedUnits units = std::make_shared<std::vector<UnitState>>();
    int selectedUnitIndex = 0;
    bool tierUpgradeAvailable = false;
};

}  // namespace Vorlen::UI
