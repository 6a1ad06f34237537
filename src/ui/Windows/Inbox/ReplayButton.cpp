/*
 * Shows a replay's name on a button, passes its clicks on as `OnBigButton`, and switches between a
 * normal and a selected look.
 */
#include "ui/Windows/Inbox/ReplayButton.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ReplayButton);

void ReplayButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("bigButton", bigButton);
    fields.Required("buttonTitle1", buttonTitle1);
    fields.Required("normalButton", normalButton);
    fields.Required("selectedButton", selectedButton);
}

void ReplayButton::OnCreate() {
    bigButton->OnClick.Add(this, [this] { OnBigButton.Raise(); });
}

void ReplayButton::Init(std::string name) {
    replayName = std::move(name);
    // Uses the member, since `name` has just been moved from.
    buttonTitle1->SetLiteral(replayName);
}

void ReplayButton::SetSelected(bool selected) {
    selectedButton->SetActive(selected);
    normalButton->SetActive(!selected);
}

}  // namespace Vorlen::UI
