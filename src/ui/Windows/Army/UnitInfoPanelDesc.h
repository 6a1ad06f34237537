#pragma once

#include "data/SharedData/Config/Cost.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Army/CardsProgress.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

class ClickableText;
class CostResourceIcon;

/// What one of the player's units is and does, and the way to its next level or tier.
class UnitInfoPanelDesc final : public ElementBase {
public:
    /// From either button.
    Event<> OnLevelUpButton;

    void Describe(Fields& fields) override;

    /// With a cost, it offers the next tier in place of the next level.
    void SetupContent(const LinkToUnit& unitLink, bool isFirstInit, const std::optional<Cost>& tierUpgradeCost);

private:
    void OnCreate() override;

    void ShowKeywordTooltip(const std::string& id, Vector2 pointer);

    Handle<ElementSet> statListSet;
    Handle<Button> levelUpButton;
    Handle<Button> upgradeTierButton;
    Handle<CostResourceIcon> upgradeTierCost;
    CardsProgress cards;
    Handle<ClickableText> descriptionText;
    Handle<RectTransform> keywordTooltipHolder;
    Handle<RectTransform> windowRect;
    bool showKeywordTooltips = false;
};

}  // namespace Vorlen::UI
