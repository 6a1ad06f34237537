/*
 * Draws one drop as a picture with a count, taking the picture from the `RewardLook` of the link
 * that fits the drop's kind. `Init` decides afresh which parts are visible, so the same icon can
 * be given another drop. It also puts out the spark, so `ShowVFX` has to come after it.
 */
#include "ui/Windows/Rewards/DropIcon.h"

#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DropIcon);

void DropIcon::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("iconImage", iconImage);
    fields.Required("countLabel", countLabel);
    fields.Add("lootBoxImage", lootBoxImage);
    fields.Add("sparkVfx", sparkVfx);
}

void DropIcon::Init(const Drop& drop) {
    bool asLootBox = false;
    countLabel->SetText(ToText(drop.quantity));
    if (drop.IsResource()) {
        RewardLook::Of(drop.linkToResource).ShowOn(*iconImage);
    } else if (drop.IsAbility()) {
        RewardLook::Of(drop.linkToCard).ShowOn(*iconImage);
    } else if (drop.IsUnitCard()) {
        RewardLook::Of(drop.linkToUnit).ShowOn(*iconImage);
    } else if (drop.IsLootbox()) {
        // Without a separate loot box image the ordinary icon is used, and the flag stays false so
        // that the icon is not hidden below.
        asLootBox = static_cast<bool>(lootBoxImage);
        RewardLook::Of(drop.linkToLootbox).ShowOn(asLootBox ? *lootBoxImage : *iconImage);
        // This shows only in that fallback, where the label stays visible: one box has no number,
        // three boxes show 3.
        if (drop.quantity <= 1) countLabel->SetText({});
    } else {
        iconImage->SetSprite(nullptr);
        Log::Error("Trying to show empty drop!");
    }

    iconImage->GetObject().SetActive(!asLootBox);
    countLabel->GetObject().SetActive(!asLootBox);
    if (lootBoxImage) lootBoxImage->GetObject().SetActive(asLootBox);
    if (sparkVfx) sparkVfx->SetActive(false);
}

void DropIcon::ShowVFX() {
    if (sparkVfx) sparkVfx->SetActive(true);
}

}  // namespace Vorlen::UI
