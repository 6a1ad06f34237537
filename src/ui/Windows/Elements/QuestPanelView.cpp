/*
 * Sends an optional scroll view to its top before the derived DisplayContent runs on each enable.
 */
#include "ui/Windows/Elements/QuestPanelView.h"

namespace Vorlen::UI {

void QuestPanelView::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("scroll", scroll);
}

void QuestPanelView::OnEnable() {
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
    DisplayContent();
}

}  // namespace Vorlen::UI
