#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/SharedData/Perk.h"
#include "data/SharedData/Skill.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::inline Data {

/// A unit at its level, with the content that it refers to looked up.
struct UnitFull {
    LinkToUnit link;
    Unit unit;
    UnitState unitState;
    std::vector<Perk*> perks;    ///< Templates, owned by the content.
    std::vector<Skill*> skills;  ///< Likewise.
    std::shared_ptr<const UnitGroup> aggroTargets;
    std::vector<LinkToUnit> spawnSlots;

    bool IgnoresSpawnZone() const;
};

}  // namespace Vorlen::inline Data
