#include "data/SharedData/Config/UnitGroup.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(UnitGroup);

bool UnitGroup::IsValidForGroup(const LinkToUnit& unit) const {
    const auto [answer, isNew] = cache.try_emplace(unit.LinkedObjectId());
    if (isNew) answer->second = LinkGroup::IsValidForGroup(unit);
    return answer->second;
}

}  // namespace Vorlen::inline Data
