#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Helpers/ButtonListener.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// A screen's title and its back button.
class HeaderLeft final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    /// `onBack` may be empty.
    void Init(std::string_view titleKey, std::function<void()> onBack);

private:
    Handle<Button> backButton;
    Handle<TextL10nWrapper> headerTitle;

    ButtonListener onBackButtonPressed;
};

}  // namespace Vorlen::UI
