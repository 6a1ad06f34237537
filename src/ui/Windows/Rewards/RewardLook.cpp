/*
 * Resolves links of four kinds to one common form, an icon and a name key, so that the elements
 * showing them need not know the kind. A link that leads nowhere gives an empty look instead of an
 * error. `ShowOn` accepts such a look and blanks the element with it.
 */
#include "ui/Windows/Rewards/RewardLook.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/Resource.h"
#include "data/SharedData/Config/Unit.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

RewardLook RewardLook::Of(const LinkToResource& link) {
    const auto resource = Services::BundlesManager().GetByLink<Resource>(link);
    return resource ? RewardLook{resource->resourceIcon, Resource::GetKeyName(link)} : RewardLook{};
}

RewardLook RewardLook::Of(const LinkToCard& link) {
    const auto card = Services::BundlesManager().GetByLink<Data::Card>(link);
    return card ? RewardLook{card->icon, Data::Card::GetKeyName(link)} : RewardLook{};
}

RewardLook RewardLook::Of(const LinkToUnit& link) {
    // Units come from the config manager, while the other three kinds are fetched from the
    // bundles.
    const auto& unit = Services::ConfigManager().GetUnit(link);
    return unit ? RewardLook{unit->cardIcon, Unit::GetKeyName(link)} : RewardLook{};
}

RewardLook RewardLook::Of(const LinkToLootBox& link) {
    const auto lootBox = Services::BundlesManager().GetByLink<LootBox>(link);
    return lootBox ? RewardLook{lootBox->icon, LootBox::GetKeyName(link)} : RewardLook{};
}

void RewardLook::ShowOn(Image& image, const Handle<Text>& title) const {
    image.SetSprite(icon);
    // The name key decides here, not the icon, so a thing without an icon still gets its name.
    // Writing the empty text removes a name left from an earlier look.
    if (title) title->SetText(Exists() ? Localized(nameKey) : "");
}

}  // namespace Vorlen::UI
