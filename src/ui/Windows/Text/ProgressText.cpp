/*
 * Fills two labels with a current and a required amount, neither of them clamped.
 */
#include "ui/Windows/Text/ProgressText.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ProgressText);

void ProgressText::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("currentAmountText", currentAmountText);
    fields.Required("requiredAmountText", requiredAmountText);
}

void ProgressText::SetUp(int64_t current, int64_t required) {
    currentAmountText->SetText(ToText(current));
    // The slash is part of this label, so Clear removes it along with the number.
    requiredAmountText->SetText(Format("/{0}", required));
}

void ProgressText::Clear() {
    currentAmountText->SetText({});
    requiredAmountText->SetText({});
}

}  // namespace Vorlen::UI
