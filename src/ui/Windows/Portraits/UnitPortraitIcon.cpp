/*
 * Fills a unit's card, and may be run again for another unit: if the record is missing, the
 * picture is cleared while the level and the name still follow the new unit.
 */
#include "ui/Windows/Portraits/UnitPortraitIcon.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitPortraitIcon);

void UnitPortraitIcon::Describe(Fields& fields) {
    UnitPicture::Describe(fields);
    fields.Required("unitImage", unitImage);
    fields.Required("level", level);
}

void UnitPortraitIcon::Init(const UnitState& state) {
    // The inherited tooltip reads this link.
    link = state.linkToUnit;
    unitId.Set(link.LinkedObjectId());
    GetObject().SetName(link.LinkedObjectId());
    level->Localize("#unit_level", UnitFacts::ShownLevel(link, state.level));
    const auto record = UnitFacts::Record(state);
    unitImage->SetSprite(record ? record->cardIcon : nullptr);
}

}  // namespace Vorlen::UI
