#pragma once

#include "core/Interfaces/IBattleNavigation.h"

namespace Vorlen::Testing {

/// The path search in its plainest form, which tries every cell of the box in every sweep. The real one must agree
/// with it in cells and in errors.
std::vector<Vector3Int> PlainPathSearch(const IBattleNavigation& navigation, Vector3Int from, Vector3Int to);

}  // namespace Vorlen::Testing
