/*
 * Declares the upgrade panel, which its owner drives in a fixed order: Load once to connect the
 * button, then Init for each building or change of level.
 */
#pragma once

#include "data/SharedData/DTO/FortBuildingData.h"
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
    // Says that a further level exists, not that its requirements are met.
    bool readyToUpgrade = false;
    // Set from a click until its request ends, to hold back repeated purchases.
    bool upgradeInProgress = false;
};

}  // namespace Vorlen::UI
