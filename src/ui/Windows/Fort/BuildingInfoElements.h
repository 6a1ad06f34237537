#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

class BuyButton;

/// What a building's next level changes, and the button that buys it.
class BuildingUpgradeLevel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Load();
    void Init(const FortBuildingData& building, bool isFirstInit, bool allRequirementsMet, bool maxLevelReached);
    bool IsReadyToUpgrade() const { return readyToUpgrade; }

private:
    void ShowChanges(bool isFirstInit);
    void OnBuyClick();

    Handle<TextL10nWrapper> levelCurrent;
    Handle<TextL10nWrapper> levelNext;
    Handle<ElementSet> statElementSet;
    Handle<BuyButton> upgradeButton;

    FortBuildingData fortBuildingData;
    bool readyToUpgrade = false;
    bool upgradeInProgress = false;
};

/// A building's description and its present figures.
class BuildingInfoPanelDesc final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetUp(const FortBuildingData& building);

private:
    Handle<TextL10nWrapper> levelText;
    Handle<TextL10nWrapper> descriptionText;
    Handle<ElementSet> statListSet;
};

/// A level that the player or the headquarters must reach first.
class BuildingUpgradeRequirement final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void SetUp(const LevelRequirement& requirement);

private:
    Handle<TextL10nWrapper> levelNeeded;
    Handle<TextL10nWrapper> typeName;
};

/// A building's picture, with its name as the tooltip.
class BuildingIcon final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;
    void Init(const LinkToUnit& building, uint32_t level);

    std::string GetTooltipText() const override;

private:
    Handle<Image> icon;

    LinkToUnit link;
};

}  // namespace Vorlen::UI
