/*
 * Fills the card of a shop offer from its link and reports a purchase click with that same link.
 * `SetUp` finds the offer and passes it to the virtual `Show`, which lays out either a loot box
 * picture or the offer's own icon with its list of rewards. The variant with info extends that
 * step with a description and two buttons that swap it in and out.
 */
#include "ui/Windows/Shop/ShopLotView.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "ui/Helpers/Localized.h"
#include "ui/Helpers/SetAllActive.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ShopLotView);
VORLEN_COMPONENT(ShopLotViewWithInfo);

void ShopLotView::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("iconImageLootBox", iconImageLootBox);
    fields.Required("iconImageResource", iconImageResource);
    fields.Required("underlayImage", underlayImage);
    fields.Required("nameLabel", nameLabel);
    fields.Required("buyButton", buyButton);
    fields.Add("specialRibbon", specialRibbon);
    fields.Add("specialText", specialText);
    fields.Required("rewardContent", rewardContent);
}

void ShopLotViewWithInfo::Describe(Fields& fields) {
    ShopLotView::Describe(fields);
    fields.Required("infoShowButton", infoShowButton);
    fields.Required("infoHideButton", infoHideButton);
    fields.Add("lotInfoObjects", lotInfoObjects);
    fields.Required("infoText", infoText);
}

void ShopLotView::SetUp(const LinkToShopLot& lot) {
    // Stored before `Show`, which builds the text keys from it.
    linkToShopLot = lot;
    const auto shopLot = Services::BundlesManager().GetByLink<ShopLot>(lot);
    // An offer that can't be found hides the card, and its old contents are left alone.
    GetObject().SetActive(shopLot != nullptr);
    if (shopLot) Show(*shopLot);
}

void ShopLotView::OnCreate() {
    // Reads the member at the time of purchase, so a card given another offer reports the new one.
    buyButton->OnBuy.Add(this, [this] { OnBuyClick.Raise(linkToShopLot); });
}

void ShopLotView::Show(const ShopLot& shopLot) {
    buyButton->Init(shopLot.cost, true);
    nameLabel->SetText(Localized(ShopLot::GetKeyName(linkToShopLot)));

    const bool isLootBox = shopLot.reward.lootBox.HasValue();
    iconImageLootBox->GetObject().SetActive(isLootBox);
    iconImageResource->GetObject().SetActive(!isLootBox);
    rewardContent->GetObject().SetActive(!isLootBox);
    if (isLootBox) {
        RewardLook::Of(shopLot.reward.lootBox).ShowOn(*iconImageLootBox);
    } else {
        iconImageResource->SetSprite(shopLot.icon);
        rewardContent->SetUp(shopLot.reward);
    }

    underlayImage->SetSprite(shopLot.underlay);
    // With no underlay the whole object is switched off, so no image without a sprite remains.
    underlayImage->GetObject().SetActive(shopLot.underlay != nullptr);
    if (specialRibbon) specialRibbon->SetActive(shopLot.showSpecialRibbon);
    if (specialText && shopLot.showSpecialRibbon) specialText->SetText(Localized(shopLot.specialRibbonTextKey));
}

void ShopLotViewWithInfo::OnCreate() {
    // The base wires the buy button; without this call the card would not report purchases.
    ShopLotView::OnCreate();
    infoShowButton->OnClick.Add(this, [this] { SetInfoVisible(true); });
    infoHideButton->OnClick.Add(this, [this] { SetInfoVisible(false); });
}

void ShopLotViewWithInfo::Show(const ShopLot& shopLot) {
    ShopLotView::Show(shopLot);
    SetInfoVisible(false);
    // Must follow `SetInfoVisible(false)`, which switches this button on and would bring it back
    // on offers that have no info.
    infoShowButton->GetObject().SetActive(shopLot.showInfoButton);
    infoText->SetText(Localized(ShopLot::GetKeyDesc(linkToShopLot)));
}

void ShopLotViewWithInfo::SetInfoVisible(bool visible) {
    SetAllActive(lotInfoObjects, visible);
    infoHideButton->GetObject().SetActive(visible);
    infoShowButton->GetObject().SetActive(!visible);
}

}  // namespace Vorlen::UI
