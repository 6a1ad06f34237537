#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Data {

/// The high half is the group; the low half numbers the kinds inside it.
VORLEN_ENUM(UnitType, int32_t, Undefined = 0, Rock = 0x10000, WalkingUnit = 0x20000, VehicleUnit = 0x20001,
            Gorlass = 0x40000, MachineGun = 0x80000, SniperTower = 0x80001, Barrack = 0x80002, Cover = 0x80003,
            Trap = 0x80004, Mortar = 0x80005, Headquarters = 0x100000);

VORLEN_ENUM(UnitTypeGroup, int32_t, PredefinedObstacle = 0x10000, SquadUnitRegular = 0x20000,
            SquadUnitGorlass = 0x40000, PlayerBuildingMovable = 0x80000, PlayerBuildingFixed = 0x100000,
            Mask = 0x7FFF0000);

constexpr UnitTypeGroup GetUnitTypeGroup(UnitType type) {
    return static_cast<UnitTypeGroup>(static_cast<int32_t>(type) & static_cast<int32_t>(UnitTypeGroup::Mask));
}

/// Of the groups that a fort holds, and that a side's base is made of.
constexpr bool IsBuilding(UnitTypeGroup group) {
    return group == UnitTypeGroup::PlayerBuildingMovable || group == UnitTypeGroup::PlayerBuildingFixed;
}

std::string GetL10nKey(UnitType type);

}  // namespace Vorlen::inline Data
