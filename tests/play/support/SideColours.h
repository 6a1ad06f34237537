#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace Vorlen::Testing {

/// The side whose colour a picture mostly wears: "red" for the enemy, "blue" for the player.
std::string_view SideOf(const Sprite& picture);

}  // namespace Vorlen::Testing
