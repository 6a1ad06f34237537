#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::Testing {

/// The side whose colour a picture mostly wears: "red" for the enemy, "blue" for the player, "neither" when it wears
/// neither.
std::string_view SideOf(const Sprite& picture);

/// The side of a colour: "red", "blue", or "neither" for any but a deep red or blue.
std::string_view SideOf(Color color);

/// The side whose colour the team parts of a model and its children wear: "red", "blue", or "neither" when none of its
/// shown parts wears one.
std::string_view SideOfModel(const SceneObject& model);

}  // namespace Vorlen::Testing
