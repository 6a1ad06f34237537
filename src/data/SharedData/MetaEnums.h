#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Data {

VORLEN_ENUM(GameMode, int32_t, Common, Meta, Battle);

/// The parties that can block the interface's input.
VORLEN_ENUM(EventSystemClient, int32_t, UIManager, CameraControlInterruptor, Restarting, Tutorial, CutScene,
            ServerRequest);

VORLEN_ENUM(AccountType, uint8_t, Google, Apple, Facebook);
VORLEN_ENUM(SoundType, int32_t, UISFX, Music, BattleSFX);
VORLEN_ENUM(TutorialStepState, uint8_t, NotStartedYet = 1, InProgress = 2, Completed = 3);
VORLEN_ENUM(ShowTutorialResult, uint8_t, Success = 1, Skipped = 2, Ignore = 42);
VORLEN_ENUM(FortObjectHudMode, int32_t, Disabled, NotSelected, Selected, InStorage);
VORLEN_ENUM(BuildingMetaCommand, uint8_t, None, Ok, Cancel, UpgradeAvailable, Remove, UpgradeUnavailable,
            ManageBarrackSlots);
VORLEN_ENUM(BuildingParameter, int32_t, Undefined, Health, Armor, ArmorPenetration, Damage, ResourcesIncome,
            BuildingPointsIncome, BarrackSlotsAmount, BuildingZoneSize);
VORLEN_ENUM(UnitParameter, int32_t, Undefined, SpawnCost, Health, SquadHealth, Armor, ArmorPenetration, Speed,
            SquadSize, Damage);
/// A spawn cooldown was once a level bonus too. No level gives it now, and it keeps its number so that the kinds after
/// it keep theirs in stored records.
VORLEN_ENUM(UnitLevelBonusType, uint8_t, None, SpawnCost, RetiredSpawnCooldown, SquadSize, HpRegenerationPerSecond,
            Armor, MoveSpeedPer2Cell);
VORLEN_ENUM(MainMenuTransition, int32_t, Campaign, Arena, Challenges, Clans, DailyMissions, DailyBattles, Shop,
            EditBase, Inventory, TrophyRoad);
VORLEN_ENUM(MobileNotificationType, int32_t, PvPSeasonStart = 1, PvPSeasonEnd = 2, DailyQuestStart = 3,
            LootboxReadyToClaim = 4);

std::string GetL10nKey(BuildingParameter parameter);
std::string GetL10nTooltipKey(BuildingParameter parameter);
std::string GetL10nKey(UnitParameter parameter);
std::string GetL10nTooltipKey(UnitParameter parameter);

}  // namespace Vorlen::inline Data
