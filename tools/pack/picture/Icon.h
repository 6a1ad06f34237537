#pragma once

#include <optional>

#include "engine/render/Texture.h"

namespace Vorlen::Pack {

/// The white picture that a path such as "Icons/star" stands for; nothing when the icon font has no such icon.
std::optional<Texture> PaintIcon(std::string_view path);

}  // namespace Vorlen::Pack
