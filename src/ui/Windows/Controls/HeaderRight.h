#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// The buttons that lead from any screen to the main menu and to the settings.
class HeaderRight final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void InitWithoutButtons();

private:
    void OnCreate() override;

    Handle<Button> homeButton;
    Handle<Button> settingsButton;
};

}  // namespace Vorlen::UI
