/*
 * Shows the icon of one card and supplies its name as tooltip text. Init keeps the link, which
 * GetTooltipText later turns into a localized name.
 */
#include "ui/Windows/Inbox/AbilityCardIcon.h"

#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Config/Card.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AbilityCardIcon);

void AbilityCardIcon::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("icon", icon);
}

void AbilityCardIcon::Init(const LinkToCard& link) {
    card = link;
    const auto config = link.HasValue() ? Services::BundlesManager().GetByLink<Data::Card>(link) : nullptr;
    // Set both ways, so an icon hidden for one card reappears when reused for another.
    GetObject().SetActive(config != nullptr);
    if (config) icon->SetSprite(config->icon);
}

std::string AbilityCardIcon::GetTooltipText() const {
    return Localized(Data::Card::GetKeyName(card));
}

}  // namespace Vorlen::UI
