#include "data/SharedData/Config/UnitGroup.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(UnitGroup);

}  // namespace Vorlen::inline Data
