#pragma once

#include "data/SharedData/Config/GameSettingsUI.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

class TooltipTrigger;

/// One figure across a promotion: as it is, as the next tier starts, and as that tier ends.
class TierStatUpgradeView final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void Init(int current, int next, int max, const GameSettingsUI::UnitParameterIcon& icon);

private:
    Handle<Image> statIcon;
    Handle<Text> statTitle;
    Handle<Text> currentLevelStats;
    Handle<Text> maxLevelStats;
    Handle<Text> nextLevelStats;
    Handle<TooltipTrigger> tooltipTrigger;
};

}  // namespace Vorlen::UI
