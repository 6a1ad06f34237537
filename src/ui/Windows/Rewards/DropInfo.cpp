/*
 * Fills a line of text and picture for a drop, provided the drop is of the kind that the line
 * handles. `SetUp` hands the drop to the subclass's `TrySetUp`, whose answer decides both the
 * line's visibility and the result for the caller. A caller can therefore offer one drop to lines
 * of several kinds and let them sort it out.
 */
#include "ui/Windows/Rewards/DropInfo.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Services.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ResourceDropInfo);
VORLEN_COMPONENT(CardDropInfo);
VORLEN_COMPONENT(UnitDropInfo);

void DropInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("amountText", amountText);
    fields.Add("titleText", titleText);
    fields.Add("button", button);
}

void UnitDropInfo::Describe(Fields& fields) {
    DropInfo::Describe(fields);
    fields.Add("cardsAmountSlider", cardsAmountSlider);
}

void DropInfo::Init() {
    // The handler reads `shownDrop` at the moment of the click, so wiring once is enough for every
    // later `SetUp`.
    if (button) buttonListener.Set(*button, [this] { OnClick.Raise(shownDrop); });
}

bool DropInfo::SetUp(const Drop& newDrop) {
    shownDrop = newDrop;
    const bool accepted = TrySetUp(newDrop);
    GetObject().SetActive(accepted);
    return accepted;
}

void DropInfo::Show(const RewardLook& look, uint32_t quantity) {
    look.ShowOn(*icon, titleText);
    amountText->SetText(ToText(quantity));
}

bool ResourceDropInfo::TrySetUp(const Drop& drop) {
    if (drop.IsResource()) Show(RewardLook::Of(drop.linkToResource), drop.quantity);
    return drop.IsResource();
}

bool CardDropInfo::TrySetUp(const Drop& drop) {
    if (drop.IsAbility()) Show(RewardLook::Of(drop.linkToCard), drop.quantity);
    return drop.IsAbility();
}

bool UnitDropInfo::TrySetUp(const Drop& drop) {
    if (!drop.IsUnitCard()) return false;
    Show(RewardLook::Of(drop.linkToUnit), drop.quantity);
    GetObject().SetName(drop.linkToUnit.LinkedObjectId());
    if (cardsAmountSlider) {
        const UnitState state = Services::ProfileManager().Units().GetUnitStateForLink(drop.linkToUnit);
        const auto levels = Services::ConfigManager().GetUnitLevels(drop.linkToUnit);
        // The next level's price is looked up only once this holds, so a unit without level data
        // or at its top level never asks for one.
        const bool hasNextLevel = levels && int64_t{state.level} < levels->GetMaxAvailableLevel();
        const int32_t needed = hasNextLevel ? levels->GetLevel(state.level + 1).costCards : 0;
        // With 5 cards and a price of 20 the slider gets 0.25. A price of 0, which also stands for
        // no next level, gives a full slider and avoids a division by zero.
        cardsAmountSlider->SetValue(needed > 0 ? static_cast<float>(state.cards) / static_cast<float>(needed) : 1);
    }
    return true;
}

}  // namespace Vorlen::UI
