#pragma once

#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// An empty screen that stands in while a camera moves.
class TransitionWindow final : public BaseWindow {
public:
    static const WindowType& Type();

private:
    void HandleEscapeButton() override {}
};

}  // namespace Vorlen::UI
