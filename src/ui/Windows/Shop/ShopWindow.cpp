/*
 * Runs the shop: each configured section becomes a tab, and choosing a tab rebuilds the list of
 * offers. A click on an offer only opens the confirmation panel, and the panel's own event is what
 * starts the purchase. When the profile reports the drops, they are shown in the loot box window
 * if there is a box to show them with.
 */
#include "ui/Windows/Shop/ShopWindow.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileShop.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/DTO/Drop.h"

namespace Vorlen::UI {

VORLEN_WINDOW(ShopWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = NothingIsVisible);

namespace {

// Adapts a section to what the tab selector expects, and holds its own copy of it.
class ShopTab final : public ITab {
public:
    explicit ShopTab(ShopSection section) : section(std::move(section)) {}

    std::string GetTabNameKey() const override { return section.nameKey; }
    std::shared_ptr<const Sprite> GetTabIcon() const override { return section.icon; }
    bool IsComingSoon() const override { return section.comingSoon; }

private:
    ShopSection section;
};

const std::vector<ShopSection>& ShopSections() {
    return Services::ConfigManager().GameSettings()->shop->shopSections;
}

}  // namespace

void ShopWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("tabSelector", tabSelector);
    fields.Required("headerLeft", headerLeft);
    fields.Required("itemsSet", itemsSet);
    fields.Required("purhcaseConfirmationPanel", purhcaseConfirmationPanel);
}

void ShopWindow::OnLoad() {
    headerLeft->Init("#shop_window_title", [this] { StackingHide(); });
    std::vector<std::shared_ptr<const ITab>> tabs;
    // Tabs are made in the order of the sections, so a tab's index is also its section's index, as
    // `ShowSection` relies on.
    for (const ShopSection& section : ShopSections()) tabs.push_back(std::make_shared<ShopTab>(section));
    tabSelector->Init(0, tabs);
    tabSelector->OnTimeToChangeContent.Add(this, [this](int index, const ITab*) { ShowSection(index); });
    purhcaseConfirmationPanel->OnBuyClick.Add(this, &ShopWindow::Purchase);
}

void ShopWindow::OnShowing() {
    // Switched off directly, without the fade, so that a question left from the last visit doesn't
    // reappear.
    purhcaseConfirmationPanel->GetObject().SetActive(false);
    tabSelector->SelectedTab().Set(initData.value_or(0));
}

/// The question stands in front of the offers, so it goes first.
void ShopWindow::HandleEscapeButton() {
    if (purhcaseConfirmationPanel->IsShown()) return purhcaseConfirmationPanel->Hide();
    StackingHide();
}

void ShopWindow::ShowSection(int index) {
    // Copied because `Purchase` needs the section's loot box later. `at` throws for an index
    // outside the list.
    selectedSection = ShopSections().at(index);
    itemsSet->InitFrom<ShopLotView>(selectedSection.lots, [this](ShopLotView& view, const LinkToShopLot& lot) {
        view.SetUp(lot);
        // Removed before being added, so a view that is set up again still has one handler from
        // this window.
        view.OnBuyClick.RemoveAll(this);
        view.OnBuyClick.Add(this, &ShopWindow::OnBuyClick);
    });
}

void ShopWindow::OnBuyClick(const LinkToShopLot& lot) {
    // A buy button answers once it has popped, and the window may have closed by then.
    if (GetObject().ActiveInHierarchy()) purhcaseConfirmationPanel->Show(lot);
}

void ShopWindow::Purchase(const LinkToShopLot& lot) {
    // The drops arrive later, so the lambda keeps its own copy of the link, not the caller's
    // reference.
    Services::ProfileManager().Shop().BuyLot(lot).Done(this, [this, lot](const std::vector<Drop>& drops) {
        const LinkToLootBox bought = Services::BundlesManager().GetByLink<ShopLot>(lot)->reward.lootBox;
        // An offer that contains a loot box opens as that box. Any other offer borrows the
        // section's visual one, and if that is unset too, no window opens.
        const LinkToLootBox& shown = bought.HasValue() ? bought : selectedSection.lootBoxForVisualDrop;
        if (shown.HasValue()) Services::CommonUI().ShowOpenLootBoxWindow(drops, shown);
    });
}

}  // namespace Vorlen::UI
