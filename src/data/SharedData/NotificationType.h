#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Data {

/// A part of a flag's name that is replaced by the id of one unit or building.
VORLEN_ENUM(NotificationTypePlaceholder, uint8_t, UnitID, InstanceID);

/// The names are the keys of the notification bus's badge flags.
VORLEN_ENUM(NotificationType, uint8_t, UnitUpgradeAvailableAny, UnitUpgradeAvailable_UnitID,
            UnitUpgradeAvailable_UnitID_Level, UnitUpgradeAvailable_UnitID_Rank, DailyRewardAvailable,
            UnSeenUnitAvailable, UnSeenGorlassAvailable, BuildingUpgradeAvailableAny,
            BuildingUpgradeAvailable_InstanceID, UnreadInboxItemAvailableAny, AchievementAvailable, AnyQuestAvailable,
            GeneralQuestAvailable, UnSeenDailyQuestAvaialble, AnyUnitUpgradeAvaialbe_GorlassesOnly,
            AnyUnitUpgradeAvaialbe_UnitsOnly, UnitUpgradeAvailable_UnitID_Tier, TrophyRoadRewardAvailable,
            UnreadMailAvailable_DefenseLog, UnreadMailAvailable_Inbox);

}  // namespace Vorlen::inline Data
