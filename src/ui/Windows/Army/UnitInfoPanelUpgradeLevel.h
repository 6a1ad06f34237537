#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Army/CardsProgress.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

class BuyButton;

/// What a unit's next level brings and costs, and the button that buys it.
class UnitInfoPanelUpgradeLevel final : public ElementBase {
public:
    Event<> OnUpgraded;
    Event<> OnBackButton;

    void Describe(Fields& fields) override;

    /// Once; the panel may be hidden.
    void Load();
    /// False at the maximum level, where it has nothing to offer.
    bool TrySetupContent(const LinkToUnit& link, bool isFirstInit);

private:
    void ShowStats(const UnitState& state, bool isFirstInit);
    void LevelUp();

    Handle<Button> backButton;
    Handle<TextL10nWrapper> levelUpgradeHeader;
    Handle<ElementSet> statElementSet;
    CardsProgress cards;
    Handle<BuyButton> upgradeButton;

    LinkToUnit linkToUnit;
};

}  // namespace Vorlen::UI
