/*
 * Ties the slot of the single unit to its serialized field.
 */
#include "ui/UI/Stages/UnitPreview.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitPreview);

void UnitPreview::Describe(Fields& fields) {
    StageBase::Describe(fields);
    fields.Required("unitSlot", unitSlot);
}

}  // namespace Vorlen::UI
