#pragma once

#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Portraits/UnitStateIcon.h"

namespace Vorlen::UI {

class BuyButton;

/// Sets a unit at its highest level beside its next tier, and offers that for sale.
class UnitTierUpgradePanel final : public ElementBase {
public:
    Event<UnitState> OnTierUpgradeClick;

    void Describe(Fields& fields) override;

    void SetUp(const UnitState& state);

private:
    void OnCreate() override;

    void ShowNewSkill(const Unit& nextTier);

    Handle<BuyButton> unlockNextTierButton;
    Handle<UnitStateIcon> currentTierIcon;
    Handle<UnitStateIcon> nextTierIcon;
    Handle<Text> currentTierMaxLevel;
    Handle<Text> nextTierMaxLevel;
    Handle<ElementSet> tierStatUpgradeSet;
    Handle<Image> newSkillIcon;
    Handle<Text> newSkillTitle;
    Handle<Text> currentUnlockedTierLevel;

    UnitState unitState;
};

}  // namespace Vorlen::UI
