/*
 * Registers the stripe fields and colours a row by the parity of its index; without a stripe
 * graphic SetIndex does nothing.
 */
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ElementBase);

void ElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("zebraGraphic", zebraGraphic);
    fields.Add("zebraOddColor", zebraOddColor);
    fields.Add("zebraEvenColor", zebraEvenColor);
}

void ElementBase::SetIndex(int index) {
    if (zebraGraphic) zebraGraphic->SetColor(index % 2 == 0 ? zebraOddColor : zebraEvenColor);
}

}  // namespace Vorlen::UI
