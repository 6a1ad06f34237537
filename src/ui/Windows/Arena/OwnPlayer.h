#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

/// Fills the three labels by which the arena's screens show who is playing.
void ShowOwnPlayer(Text& name, Text& level, Image& avatar);

}  // namespace Vorlen::UI
