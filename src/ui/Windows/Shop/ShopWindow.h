#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/ShopSection.h"
#include "ui/UIManagement/WindowType.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Controls/TabSelector.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Shop/ShopLotConfirmation.h"

namespace Vorlen::UI {

/// Sells offers for the game's currencies, in a tab for each section. It is given the tab to start on.
class ShopWindow final : public BaseWindowWith<std::optional<int32_t>> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override;

    void ShowSection(int index);
    void OnBuyClick(const LinkToShopLot& lot);
    void Purchase(const LinkToShopLot& lot);

    Handle<TabSelector> tabSelector;
    Handle<HeaderLeft> headerLeft;
    Handle<ElementSet> itemsSet;
    Handle<ShopLotConfirmation> purhcaseConfirmationPanel;

    ShopSection selectedSection;
};

}  // namespace Vorlen::UI
