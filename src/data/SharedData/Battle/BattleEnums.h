/*
 * Defines the enumerations for a battle's sides, kind, progress and outcome, with a helper that
 * swaps the sides.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Data {

// Neither side is zero, so a value-initialised faction is no side, and Invert returns it
// unchanged.
VORLEN_ENUM(Factions, uint8_t, Left = 10, Right = 20);

/// A value that is no side stays as it is.
constexpr Factions Invert(Factions faction) {
    return faction == Factions::Left ? Factions::Right : faction == Factions::Right ? Factions::Left : faction;
}

// The numbers have gaps, so they do not serve as a dense array index.
VORLEN_ENUM(BattleType, uint8_t, LegacyPvE = 0, PvP = 1, TryBase = 2, PvPReplay = 5, CampaignRaid = 10,
            CampaignDefense = 11, CampaignConquest = 12, CampaignCounter = 13, Challenge = 20, DailyBattle = 21,
            TutorialPVP = 22);
VORLEN_ENUM(BattleState, uint8_t, NotStarted, Playing, Finished);
VORLEN_ENUM(BattleResultType, int32_t, Unknown, Victory, Defeat, Surrender);
// Zero is kill_enemy_units, so a value-initialised objective is that one and not none, which is
// 250.
VORLEN_ENUM(BattleObjectives, int32_t, kill_enemy_units = 0, destroy_enemy_base = 1, time_out = 2, destroy_enemy_hq = 3,
            kill_enemy_gorlass = 4, none = 250);
VORLEN_ENUM(BattleDecisionMakerState, int32_t, Enabled, Disabled, Paused);
VORLEN_ENUM(DeathCause, int32_t, NoHp, JetpackFailure, SelfDestroy, GameOver);
VORLEN_ENUM(RetreatState, int32_t, NoRetreat = 1, RetreatMoving = 2, RetreatStanding = 3);
VORLEN_ENUM(MathOperation, int32_t, AddAbsolute, AddPercent);

}  // namespace Vorlen::inline Data
