/*
 * Shows the picture of a unit's kind, looked up by its link and chosen by side.
 */
#include "ui/Windows/Portraits/UnitIcon.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitIcon);

void UnitIcon::Describe(Fields& fields) {
    UnitPicture::Describe(fields);
    fields.Add("icon", icon);
    fields.Add("side", side);
}

void UnitIcon::Init(const LinkToUnit& unit) {
    link = unit;
    const auto record = Services::BundlesManager().GetByLink<Unit>(link);
    // Init does not activate the object again, so whoever reuses it must, as UnitSquadInfo does
    // when it takes an icon from its pool.
    if (!record) return GetObject().SetActive(false);
    // The field is optional; the image on the same object stands in for it.
    if (!icon) icon = GetComponent<Image>();
    icon->SetSprite(InColoursOf(side, *record, record->infoIcon));
}

}  // namespace Vorlen::UI
