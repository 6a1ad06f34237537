/*
 * Shows either the shop or the vault strip, chosen by the window's init data. OnShowing picks the
 * matching refresh method, subscribes it to the fort manager's events and runs it once, so each
 * event rebuilds the cards from the manager's current state. Switching strips while visible
 * cancels those subscriptions and goes through OnShowing again.
 */
#include "ui/Windows/Fort/FortBuildings.h"

#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Windows/Fort/FortBuildingButton.h"

namespace Vorlen::UI {

VORLEN_WINDOW(FortBuildings, .modes = {GameMode::Meta});

void FortBuildings::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("titleText", titleText);
    fields.Required("windowRect", windowRect);
    fields.Required("buttonsSet", buttonsSet);
    fields.Required("cancelButton", cancelButton);
    fields.Required("mainScrollRect", mainScrollRect);
}

// Tests the whole window rectangle, so a gap between two cards counts as inside.
bool FortBuildings::IsPointInFortCardsZone(Vector2 screenPosition) const {
    return windowRect->ContainsScreenPoint(screenPosition);
}

void FortBuildings::OnLoad() {
    cancelButton->OnClick.Add(this, [this] { StackingHide(); });
    fortManager = &Services::FortManager();
    // Kept outside whileShown, so it outlasts a switch of strips; Shown() keeps it from acting on
    // a hidden window.
    fortManager->OnFortObjectPlaced.Add(this, [this] {
        if (Shown() && fortManager->GetBuildingsInStorage().empty()) StackingHide();
    });
}

void FortBuildings::OnShowing() {
    if (!fortManager) return;
    const bool shop = initData == Mode::Shop;
    const auto refresh = shop ? &FortBuildings::RefreshAndShowShop : &FortBuildings::RefreshAndShowVault;
    titleText->Localize(shop ? "#fort_shop_title" : "#fort_hud_vault");
    whileShown += fortManager->OnFortObjectPlaced.Add(this, refresh);
    whileShown += fortManager->OnFortObjectRemoved.Add(this, refresh);
    if (shop) whileShown += fortManager->OnFortObjectBought.Add(this, refresh);
    (this->*refresh)();
}

// Asked for the other strip while one is shown: the cards of the first give way.
void FortBuildings::OnSetInitDataWhileVisible() {
    // The old handlers are bound to the former mode's refresh. Left in place, they would fill the
    // strip with the wrong cards on the next event.
    whileShown.Cancel();
    OnShowing();
}

void FortBuildings::OnHiding() {
    buttonsSet->Clear();
}

// Buildings of the same unit and level share a card, in order of first appearance: two of level 1
// and one of level 2 make two cards, counting 2 and 1.
void FortBuildings::RefreshAndShowVault() {
    struct Group {
        FortBuildingData first;
        int count = 0;
    };
    std::vector<Group> groups;
    for (const FortBuildingData& building : fortManager->GetBuildingsInStorage()) {
        const auto group = std::ranges::find_if(groups, [&](const Group& each) {
            return each.first.linkToUnit == building.linkToUnit && each.first.level == building.level;
        });
        // A new group starts at 0, so the increment serves both cases: the first building makes it
        // 1, a second one 2.
        ++(group == groups.end() ? groups.emplace_back(Group{building}) : *group).count;
    }
    buttonsSet->InitFrom<FortBuildingButton>(groups, [this](FortBuildingButton& card, const Group& group) {
        card.SetParentScrollRect(mainScrollRect.Get());
        card.InitFromVault(group.first, group.count);
    });
}

void FortBuildings::RefreshAndShowShop() {
    // Copied, because the filter below erases entries and must leave the shared settings whole.
    // Offers that can be bought but not placed stay, and InitFromShop locks them.
    std::vector<LinkToUnit> offers = Services::ConfigManager().GameSettings()->fort->unitsForShop;
    std::erase_if(offers, [this](const LinkToUnit& link) { return !fortManager->CanBePurchased(link); });
    buttonsSet->InitFrom<FortBuildingButton>(offers, [this](FortBuildingButton& card, const LinkToUnit& link) {
        card.SetParentScrollRect(mainScrollRect.Get());
        card.InitFromShop(link);
    });
}

}  // namespace Vorlen::UI
