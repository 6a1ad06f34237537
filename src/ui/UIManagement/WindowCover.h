#pragma once

#include "engine/canvas/Graphics/Graphic.h"

namespace Vorlen::UI {

/// Lies behind the topmost covering window, and swallows the touches that miss it.
class WindowCover final : public Component {
public:
    Event<> OnCoverClick;

    void Describe(Fields& fields) override;

    void SetMode(bool enable, bool showTint = false);

private:
    void OnCreate() override;

    Handle<Graphic> coverImageTinted;
    Handle<Graphic> coverImageTransparent;
};

}  // namespace Vorlen::UI
