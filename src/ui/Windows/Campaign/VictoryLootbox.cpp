/*
 * Shows the progress towards the campaign's battle loot box and, after a victory that raised it,
 * lets an image fly from the won province to the box's icon. Refresh decides whether there is
 * something to animate, and meanwhile draws the bar one victory short; the landing draws it again
 * in full. Opening the box ends in another Refresh, so the widget follows the profile's state and
 * keeps only the last rewarded province itself.
 */
#include "ui/Windows/Campaign/VictoryLootbox.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/LootBox.h"
#include "ui/Windows/Campaign/CampaignWindow.h"
#include "ui/Windows/Effects/FlyingImageAnimation.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(VictoryLootbox);

namespace {

constexpr float SecondsBeforeFlight = 0.5f;

std::shared_ptr<const Sprite> VictoryLootboxIcon() {
    const BattleLootBoxState& state = Services::ProfileManager().Campaign().BattleLootBoxState();
    // The result is null both when there is no box and when its config can't be found, so the icon
    // can be empty.
    const auto lootBox = state.HasValue() ? Services::BundlesManager().GetByLink<LootBox>(state.lootBoxLink) : nullptr;
    return lootBox ? lootBox->icon : nullptr;
}

}  // namespace

void VictoryLootbox::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("openLootBoxButton", openLootBoxButton);
    fields.Required("lootBoxReadyEffect", lootBoxReadyEffect);
    fields.Required("lootBoxIcon", lootBoxIcon);
    fields.Required("progressbar", progressbar);
    fields.Required("currentAmountText", currentAmountText);
    fields.Required("requiredAmountText", requiredAmountText);
    fields.Required("flyingLootbox", flyingLootbox);
    fields.Required("tooltipTrigger", tooltipTrigger);
}

void VictoryLootbox::OnCreate() {
    openLootBoxButton->OnClick.Add(this, &VictoryLootbox::OpenLootBox);
}

void VictoryLootbox::Refresh() {
    flyingLootbox->Hide();
    const IProfileCampaign& campaign = Services::ProfileManager().Campaign();
    const std::optional<BattleTotalData>& battle = campaign.LastCampaignBattle();
    const bool won = battle && battle->endData.resultType == BattleResultType::Victory;
    // Stays empty after a defeat, without a last battle, or when the battle named no province, and
    // then nothing flies.
    const std::optional<int32_t> province = won ? battle->startData.campaignProvinceId : std::nullopt;

    const bool animating = province && province != lastRewardedProvinceId && campaign.CampaignLootboxValueIncreased();
    if (animating) {
        // The province is copied into the callback, so the flight doesn't depend on what the last
        // battle is by then.
        Timers::Instance().WaitUnscaled(SecondsBeforeFlight).Done(this, [this, id = *province] { FlyFrom(id); });
    }
    RefreshProgressBar(animating);
}

void VictoryLootbox::FlyFrom(int32_t provinceId) {
    const auto* window = GetComponentInParent<CampaignWindow>();
    if (!window) return;
    flyingLootbox->Show(window->GetProvincePosition(static_cast<uint32_t>(provinceId)),
                        lootBoxIcon->GetObject().Position(), VictoryLootboxIcon(), [this, provinceId] {
                            // Remembered on landing, so a later Refresh doesn't repeat the flight
                            // for the same province.
                            lastRewardedProvinceId = provinceId;
                            RefreshProgressBar(false);
                        });
}

void VictoryLootbox::RefreshProgressBar(bool animating) {
    const BattleLootBoxState& state = Services::ProfileManager().Campaign().BattleLootBoxState();
    const bool exists = state.HasValue();
    // The victory in flight counts when it lands.
    const uint32_t current = animating && state.currentValue > 0 ? state.currentValue - 1 : state.currentValue;

    progressbar->SetValue(exists ? static_cast<float>(current) : 0, static_cast<float>(state.requiredValue), false);
    lootBoxIcon->SetSprite(VictoryLootboxIcon());
    // Without a box the button is off whatever the numbers say, since 0 of 0 would otherwise count
    // as full.
    SetButtonActive(exists && state.requiredValue <= current);
    currentAmountText->SetText(exists ? ToText(current) : "");
    requiredAmountText->SetText(exists ? Format("/{0}", state.requiredValue) : "");
}

void VictoryLootbox::SetButtonActive(bool on) {
    openLootBoxButton->SetInteractable(on);
    lootBoxReadyEffect->SetActive(on);
    // The tooltip takes turns with the button: it is active just while the box can't be opened.
    tooltipTrigger->SetActive(!on);
}

void VictoryLootbox::OpenLootBox() {
    IProfileCampaign& campaign = Services::ProfileManager().Campaign();
    // Copied before the box is opened, so the window gets the link of that box even if the state
    // has changed when the drops arrive.
    const LinkToLootBox link = campaign.BattleLootBoxState().lootBoxLink;
    campaign.OpenBattleLootBox().Done(this, [this, link](const std::vector<Drop>& drops) {
        Services::MetaUI().ShowOpenLootBoxWindow(drops, link);
        Refresh();
    });
}

}  // namespace Vorlen::UI
