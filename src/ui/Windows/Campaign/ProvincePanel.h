#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/DTO/ProvinceInfoFull.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

class BuildingCounter;
class BuyButton;
class UnitIcon;

/// Slides in beside the campaign's map: who holds the chosen province, what guards it, and the battles to be had there.
class ProvincePanel final : public ElementBase {
public:
    Event<> OnOkButton;
    Event<uint32_t> OnUpgradeLevel;
    /// With the province and the opponent.
    Event<BattleType, uint32_t, CampaignPlayerType> OnBattleButton;

    void Describe(Fields& fields) override;

    void Show(uint32_t provinceId);
    void Hide(bool immediately);
    bool IsShown() const { return visible; }

private:
    enum class OpenReason { info, attack, defense, counter };

    struct InitData {
        ProvinceInfoFull provinceInfo;
        uint64_t opponentId = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void RequestBattle(BattleType type);
    void OnRaidButton();

    void ShowBattles(OpenReason reason);
    void ShowFortData(OpenReason reason);
    /// Counts its buildings in the colours of the side that holds them, and answers with the units inside them.
    std::vector<LinkToUnit> ShowFort(const LinkToPlayerFortData& link, Factions side);
    std::vector<LinkToUnit> OpponentUnits() const;
    void ClearIcons();

    Handle<RectTransform> layoutElement;
    float visibleStateWidth = 0;
    float widthChangeSpeed = 0;  ///< Units a second.

    Handle<Text> headerText;
    Handle<Text> levelText;
    Handle<Text> powerText;
    Handle<Text> incomeText;
    Handle<Image> levelBackground;
    Handle<Button> closeButton;

    Handle<SceneObject> unitIconsPanel;
    Handle<UnitIcon> unitIconOriginal;
    Handle<SceneObject> buildingIconsPanel;
    Handle<BuildingCounter> buildingIconOriginal;

    Handle<SceneObject> infoPanel;
    Handle<Button> infoOkButton;

    // Provinces can't be upgraded yet, so this part stays hidden.
    Handle<SceneObject> upgradePanel;
    Handle<BuyButton> upgradeButton;
    Handle<Button> maxLevelOkButton;

    Handle<SceneObject> attackPanel;
    Handle<Button> raidButton;
    Handle<Button> conquestButton;
    Handle<ElementSet> rewardRaidElementSet;
    Handle<ElementSet> rewardConquestElementSet;
    bool enableRaidButton = false;

    Handle<SceneObject> defensePanel;
    Handle<Button> defenseButton;
    Handle<SceneObject> counterPanel;
    Handle<Button> counterButton;
    Handle<SceneObject> possibleRewardPanel;
    Handle<ElementSet> rewardDefenceCounterElementSet;

    InitData initData;
    bool visible = false;
    std::vector<Handle<SceneObject>> icons;  ///< Of buildings and of units.
};

}  // namespace Vorlen::UI
