#pragma once

#include "engine/base/FieldType.h"

namespace Vorlen::Pack {

/// Empty when the game can take `asset` for a link of `kind`; otherwise what it looks for there.
std::string_view WantedByLink(std::string_view kind, const AnyAsset& asset);

}  // namespace Vorlen::Pack
