/*
 * Fills a row that compares one unit parameter before and after a promotion, with its icon, title
 * and tooltip.
 */
#include "ui/Windows/Army/TierStatUpgradeView.h"

#include "ui/Helpers/Localized.h"
#include "ui/Windows/Tooltips/TooltipTrigger.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TierStatUpgradeView);

void TierStatUpgradeView::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("statIcon", statIcon);
    fields.Required("statTitle", statTitle);
    fields.Required("currentLevelStats", currentLevelStats);
    fields.Required("maxLevelStats", maxLevelStats);
    fields.Required("nextLevelStats", nextLevelStats);
    fields.Required("tooltipTrigger", tooltipTrigger);
}

// The three figures are all ints, so a swapped pair would compile unnoticed: the order is current,
// next, max, unlike that of the fields.
void TierStatUpgradeView::Init(int current, int next, int max, const GameSettingsUI::UnitParameterIcon& icon) {
    statIcon->SetSprite(icon.sprite);
    statTitle->SetText(Localized(GetL10nKey(icon.unitParameter)));
    currentLevelStats->SetText(std::to_string(current));
    nextLevelStats->SetText(std::to_string(next));
    maxLevelStats->SetText(std::to_string(max));
    // The tooltip is given a key, whereas the title above is given finished text.
    tooltipTrigger->SetLocalizationKey(GetL10nTooltipKey(icon.unitParameter));
}

}  // namespace Vorlen::UI
