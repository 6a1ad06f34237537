#pragma once

#include "data/SharedData/Config/GameSettingsUI.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

class CounterAnimator;
class TooltipTrigger;

/// A row with a figure's icon, name and value, and its explanation as the tooltip.
class StatRow : public ElementBase {
public:
    void Describe(Fields& fields) override;

protected:
    void SetCaption(std::shared_ptr<const Sprite> sprite, std::string_view l10nKey, const std::string& l10nTooltipKey);
    void SetCaption(const GameSettingsUI::UnitParameterIcon& icon);
    void SetCaption(const GameSettingsUI::BuildingParameterIcon& icon);
    /// With a counter animator it counts up to the value, except the first time.
    void ShowValue(float value, bool isFirstInit);

    Handle<Text> statValue;
    Handle<TooltipTrigger> tooltipTrigger;

private:
    Handle<Image> statIcon;
    Handle<TextL10nWrapper> statName;
    Handle<CounterAnimator> counterAnimator;
};

/// One figure of a unit or a building.
class UnitStat final : public StatRow {
public:
    void Describe(Fields& fields) override;

    void Init(const GameSettingsUI::UnitParameterIcon& icon, float value, bool isFirstInit);
    void Init(const GameSettingsUI::BuildingParameterIcon& icon, float value, bool isFirstInit);
    void SetValue(float value, bool isFirstInit) { ShowValue(value, isFirstInit); }
};

/// A figure with what an upgrade does to it. It hides itself when that is nothing.
class UnitStatUpgrade final : public StatRow {
public:
    void Describe(Fields& fields) override;

    void InitForUnit(const GameSettingsUI::UnitParameterIcon& icon, float current, float next, bool isFirstInit);
    void InitForBuilding(const GameSettingsUI::BuildingParameterIcon& icon, float current, float next,
                         bool isFirstInit);
    void InitCustom(std::shared_ptr<const Sprite> sprite, std::string_view l10nKey, const std::string& l10nTooltipKey,
                    float current, float next, bool isFirstInit);
    void InitCurrent(std::shared_ptr<const Sprite> sprite, std::string_view l10nKey, const std::string& l10nTooltipKey,
                     float current);
    void SetValues(float current, float next, bool isFirstInit);

private:
    Handle<Text> statValueDelta;
    Handle<Text> signSymbol;
};

}  // namespace Vorlen::UI
