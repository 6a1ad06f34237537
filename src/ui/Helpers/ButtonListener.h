#pragma once

#include "engine/canvas/Widgets/Button.h"

namespace Vorlen::UI {

/// Keeps one click handler on a button, however often its owner is set up.
class ButtonListener final : public Object {
public:
    /// Replaces the handler before; an empty one just removes it.
    void Set(Button& button, std::function<void()> newOnClick) {
        Clear();
        if (newOnClick) onClick = button.OnClick.Add(this, std::move(newOnClick));
    }

    void Clear() { onClick.Cancel(); }

private:
    Subscription onClick;
};

}  // namespace Vorlen::UI
