/*
 * Puts a title key on the header's text and hands the back callback, with the button to listen to,
 * over to `onBackButtonPressed`.
 */
#include "ui/Windows/Controls/HeaderLeft.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(HeaderLeft);

void HeaderLeft::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("backButton", backButton);
    fields.Required("headerTitle", headerTitle);
}

void HeaderLeft::Init(std::string_view titleKey, std::function<void()> onBack) {
    headerTitle->Localize(titleKey);
    onBackButtonPressed.Set(*backButton, std::move(onBack));
}

}  // namespace Vorlen::UI
