/*
 * Presents one drop by offering it to every `DropInfo` below the card, then marks units that the
 * player's profile has not yet recorded as seen in a loot box. The lines are found and wired on
 * the first `SetUp` and kept for later ones. Their clicks are passed on through the card's own
 * event.
 */
#include "ui/Windows/Rewards/LootBoxReward.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(LootBoxReward);

void LootBoxReward::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("backImage", backImage);
    fields.Add("normalBackSprite", normalBackSprite);
    fields.Add("highlightBackSprite", highlightBackSprite);
    fields.Required("newCardEffect", newCardEffect);
    fields.Required("dustEffectRoot", dustEffectRoot);
}

void LootBoxReward::SetUp(const Drop& newDrop) {
    drop = newDrop;
    dustEffectRoot->SetActive(false);
    if (dropInfoElements.empty()) FindLines();
    bool accepted = false;
    // `|=` doesn't stop at the first match, and it mustn't: each line has to see the drop in order
    // to hide itself when it doesn't fit.
    for (const auto& line : dropInfoElements) accepted |= line->SetUp(newDrop);
    GetObject().SetActive(accepted);

    IProfileUnits& units = Services::ProfileManager().Units();
    const bool isNew = newDrop.IsUnitCard() && !units.HasSeenUnitInsideLootbox(newDrop.linkToUnit);
    // Registered only after the question above, or the unit would count as seen already.
    if (isNew) units.RegisterUnitAsSeenInsideLootbox(newDrop.linkToUnit);
    newCardEffect->SetActive(isNew);
    backImage->SetSprite(isNew ? highlightBackSprite : normalBackSprite);
}

void LootBoxReward::FindLines() {
    // Lines that refused a drop are inactive, so the search includes those too.
    for (DropInfo* line : GetComponentsInChildren<DropInfo>(Inactive::Include)) {
        line->Init();
        line->OnClick.Add(this, [this](const Drop& clicked) { OnClick.Raise(clicked); });
        dropInfoElements.push_back(line);
    }
}

}  // namespace Vorlen::UI
