/*
 * Shows a loot box either as a picture or as a description, with one button for each direction.
 * `SetUp` fills both sides and returns to the picture, so reusing the element never leaves a
 * previous description open.
 */
#include "ui/Windows/LootBoxes/LootBoxLot.h"

#include "data/SharedData/Config/LootBox.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(LootBoxLot);

void LootBoxLot::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("title", title);
    fields.Required("lootBoxIcon", lootBoxIcon);
    fields.Required("infoText", infoText);
    fields.Required("infoShowButton", infoShowButton);
    fields.Required("infoHideButton", infoHideButton);
}

void LootBoxLot::SetUp(const LinkToLootBox& link) {
    RewardLook::Of(link).ShowOn(*lootBoxIcon, title);
    infoText->SetText(Localized(LootBox::GetKeyInfo(link)));
    SetInfoVisible(false);
}

void LootBoxLot::SetInfoVisible(bool visible) {
    // Each button is visible only on the side it leads away from, so exactly one of the two is
    // active after a call.
    infoHideButton->GetObject().SetActive(visible);
    infoText->GetObject().SetActive(visible);
    infoShowButton->GetObject().SetActive(!visible);
    lootBoxIcon->GetObject().SetActive(!visible);
}

void LootBoxLot::OnCreate() {
    infoShowButton->OnClick.Add(this, [this] { SetInfoVisible(true); });
    infoHideButton->OnClick.Add(this, [this] { SetInfoVisible(false); });
}

}  // namespace Vorlen::UI
