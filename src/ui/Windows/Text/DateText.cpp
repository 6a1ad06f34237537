/*
 * Formats a timestamp as a short date and puts it in a label.
 */
#include "ui/Windows/Text/DateText.h"

#include "core/Helpers/UI/FormatUtil.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DateText);

void DateText::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("text", text);
}

std::string DateText::ToDate(uint64_t timestamp) {
    return FormatUtil::ToShortDate(timestamp);
}

void DateText::SetUp(uint64_t timestamp) {
    // Looked up on first use, then kept for later calls.
    if (!text) text = GetComponent<Text>();
    text->SetText(ToDate(timestamp));
}

}  // namespace Vorlen::UI
