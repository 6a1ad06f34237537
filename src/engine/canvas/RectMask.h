#pragma once

#include "engine/canvas/Graphics/Painter.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Nothing below it is seen or touched outside its rectangle.
class RectMask final : public Component, public IPaintEffect {
private:
    void Apply(Painter& painter) const override;
};

}  // namespace Vorlen::inline Engine
