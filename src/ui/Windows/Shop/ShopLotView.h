/*
 * Declares the card of a shop offer and a variant with a description. Callers use `SetUp` for
 * both, and the variant changes the result by overriding `Show`.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/ShopLot.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rewards/RewardContent.h"

namespace Vorlen::UI {

/// The card of one offer.
class ShopLotView : public ElementBase {
public:
    // Carries the link of the offer now on the card; the card itself buys nothing.
    Event<LinkToShopLot> OnBuyClick;

    void Describe(Fields& fields) override;

    void SetUp(const LinkToShopLot& lot);
    void Clear() override { buyButton->Clear(); }

protected:
    void OnCreate() override;
    // Called by `SetUp` once the offer is found. An override should call this version first, since
    // it fills the common parts.
    virtual void Show(const ShopLot& shopLot);

    // Set before `Show` runs, so overrides can build their own text keys from it.
    LinkToShopLot linkToShopLot;

private:
    Handle<Image> iconImageLootBox;
    Handle<Image> iconImageResource;
    Handle<Image> underlayImage;
    Handle<Text> nameLabel;
    Handle<BuyButton> buyButton;
    Handle<SceneObject> specialRibbon;
    Handle<Text> specialText;
    Handle<RewardContent> rewardContent;
};

/// An offer that can be turned over to read about it.
class ShopLotViewWithInfo final : public ShopLotView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Show(const ShopLot& shopLot) override;
    // Shows the info objects and the hide button together, and the show button in the opposite
    // state.
    void SetInfoVisible(bool visible);

    Handle<Button> infoShowButton;
    Handle<Button> infoHideButton;
    std::vector<Handle<SceneObject>> lotInfoObjects;
    Handle<Text> infoText;
};

}  // namespace Vorlen::UI
