/*
 * Previews a drop configuration by a single entry: the first of the first list that has any, tried
 * in the order ability cards, resources, loot boxes, units. The entry supplies the quantity range,
 * while its link supplies the picture and the name. The amount is written in either case, and the
 * caller's flag decides only whether it can be seen.
 */
#include "ui/Windows/Rewards/DropRangeInfo.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/CardGroup.h"
#include "data/SharedData/Config/Resource.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DropRangeInfo);

void DropRangeInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("iconImage", iconImage);
    fields.Required("amountLabel", amountLabel);
    fields.Add("titleLabel", titleLabel);
}

std::string DropRangeInfo::GetAmountString(int32_t min, int32_t max) {
    // A range of 5 to 5 reads "5", and 5 to 10 reads "5-10".
    return min == max ? ToText(min) : Format("{0}-{1}", min, max);
}

void DropRangeInfo::SetUp(const DropConfig& dropConfig, bool showAmounts) {
    const auto show = [this](const auto& entry, const RewardLook& look) {
        look.ShowOn(*iconImage, titleLabel);
        amountLabel->SetText(GetAmountString(entry.quantityMin, entry.quantityMax));
    };
    IBundlesManager& bundles = Services::BundlesManager();
    if (!dropConfig.abilityCards.empty()) {
        const auto& entry = dropConfig.abilityCards.front();
        const auto group = bundles.GetByLink<CardGroup>(entry.linkToCard);
        // The link leads to a group, not to one card, so the group's first member stands for all
        // of it. If the group isn't found, an empty look clears the picture and the title.
        show(entry, group ? RewardLook::Of(group->GetCard(0)) : RewardLook{});
    } else if (!dropConfig.resources.empty()) {
        const auto& entry = dropConfig.resources.front();
        const auto group = bundles.GetByLink<ResourceGroup>(entry.linkToResource);
        show(entry, group ? RewardLook::Of(group->GetResource(0)) : RewardLook{});
    } else if (!dropConfig.lootBoxes.empty()) {
        // Loot boxes are linked directly, so there is no group to open first.
        show(dropConfig.lootBoxes.front(), RewardLook::Of(dropConfig.lootBoxes.front().linkToLootBox));
    } else if (!dropConfig.unitCards.empty()) {
        const auto& entry = dropConfig.unitCards.front();
        const auto group = bundles.GetByLink<UnitGroup>(entry.linkToUnit);
        show(entry, group ? RewardLook::Of(group->GetUnit(0)) : RewardLook{});
    }
    amountLabel->GetObject().SetActive(showAmounts);
}

}  // namespace Vorlen::UI
