/*
 * Shows either a signed, coloured number or a fixed phrase for no change, by switching between two
 * labels.
 */
#include "ui/Windows/Text/DeltaText.h"

#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DeltaText);

void DeltaText::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("changesText", changesText);
    fields.Required("noChangesText", noChangesText);
    fields.Add("negativeColor", negativeColor);
    fields.Add("positiveColor", positiveColor);
}

void DeltaText::OnCreate() {
    noChangesText->SetText(Localized("#battle_log_no_rating_change"));
}

void DeltaText::SetUp(int32_t delta) {
    changesText->GetObject().SetActive(delta != 0);
    noChangesText->GetObject().SetActive(delta == 0);
    changesText->SetColor(delta > 0 ? positiveColor : negativeColor);
    // Only a gain needs its sign added, as a negative number brings its own: 5 gives "+5" and -5
    // gives "-5".
    changesText->SetText(Format("{0}{1}", delta > 0 ? "+" : "", delta));
}

}  // namespace Vorlen::UI
