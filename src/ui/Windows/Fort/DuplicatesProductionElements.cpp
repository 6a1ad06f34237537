/*
 * Provides the parts of the duplicates window: an item for each stored drop, and the popup that
 * offers the next storage extension. The popup does not act on clicks itself; Load passes them on
 * as its own events, to which the window subscribes.
 */
#include "ui/Windows/Fort/DuplicatesProductionElements.h"

#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Stats/UnitStat.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DuplicateProductionItem);
VORLEN_COMPONENT(DuplicateProductionConfirmExtendPopup);

void DuplicateProductionItem::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("amountText", amountText);
    fields.Add("titleText", titleText);
}

void DuplicateProductionItem::Init(const Drop& drop) {
    // A drop that is no unit card, or whose unit is not found, gives null, and the item is hidden.
    // The tooltip is emptied before the early return, so a hidden item keeps no old text.
    const Unit* unit = drop.IsUnitCard() ? Services::ConfigManager().GetUnit(drop.linkToUnit).get() : nullptr;
    GetObject().SetActive(unit != nullptr);
    tooltipTextCache = unit ? Localized(unit->tooltipL10n) : "";
    if (!unit) return;

    GetObject().SetName(drop.linkToUnit.LinkedObjectId());
    icon->SetSprite(unit->cardIcon);
    amountText->SetText(ToText(drop.quantity));
    if (titleText) titleText->Localize(Unit::GetKeyName(drop.linkToUnit));
}

void DuplicateProductionConfirmExtendPopup::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("header", header);
    fields.Add("text", text);
    fields.Required("backButton", backButton);
    fields.Add("statElement", statElement);
    fields.Required("upgradeButton", upgradeButton);
}

void DuplicateProductionConfirmExtendPopup::Load() {
    backButton->OnClick.Add(this, [this] { OnBackButton.Raise(); });
    upgradeButton->OnBuy.Add(this, [this] { OnUpgradeButton.Raise(); });
}

void DuplicateProductionConfirmExtendPopup::SetupContent(const DuplicatesProductionData& data) {
    const auto& extends = Services::ConfigManager().GameSettings()->fort->duplicateProductionConfig.capacityExtends;
    // The number bought is also the index of the next extension. With two entries, 0 and 1 bought
    // still have an offer; at 2 the button is hidden, and the return prevents a read past the end.
    const uint32_t bought = data.extendsBought;
    upgradeButton->GetObject().SetActive(bought < extends.size());
    if (bought >= extends.size()) return;

    // An extension's value is all that it adds to the base capacity, and so replaces the one before.
    const uint32_t capacity = data.storageCapacity;
    // With a base of 100 and values of 50 and 120, one bought extension gives a capacity of 150,
    // and the next gives 150 - 50 + 120 = 220. The text then shows a gain of 70; the numbers are
    // unsigned, so values must not fall from one extension to the next.
    const uint32_t extended = capacity - (bought > 0 ? extends[bought - 1].value : 0) + extends[bought].value;
    header->Localize("#storage_capacity_upgrade_header", bought + 1);
    if (statElement) {
        statElement->InitCustom(nullptr, "#storage_capacity_name", "#storage_capacity_name_tooltip",
                                static_cast<float>(capacity), static_cast<float>(extended), false);
    }
    if (text) text->Localize("#storage_capacity_upgrade_text", capacity, extended, extended - capacity);
    upgradeButton->Init(extends[bought].cost, true);
}

}  // namespace Vorlen::UI
