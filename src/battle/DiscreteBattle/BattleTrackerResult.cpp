/*
 * Decides when a battle ends and turns its state into the end data. CheckObjectives tests each
 * side's win reasons through IsAchieved and passes the first that holds to HandleGameOver, which
 * BreakOutOfBattle also calls for a surrender. HandleGameOver stops the battle, empties the field
 * and fills battleTotalData, drawing the score from the battleStats that PayKillReward has been
 * adding to.
 */
#include "battle/DiscreteBattle/BattleTimer.h"
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IAudioManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettingsBattle.h"

namespace Vorlen::Battle {

int BattleTracker::GetStarsCount(BattleResultType resultType, int battleScore, const GameSettingsBattle& settings) {
    switch (resultType) {
        case BattleResultType::Victory:
            // Both thresholds are inclusive. With scoreForStars2 at 100 and scoreForStars3 at 200,
            // a score of 200 gives 3 stars, 199 gives 2 and 99 gives 1, so a victory earns at
            // least one.
            return battleScore >= settings.scoreForStars3 ? 3 : battleScore < settings.scoreForStars2 ? 1 : 2;
        case BattleResultType::Defeat:
        case BattleResultType::Surrender:
            return 0;
        case BattleResultType::Unknown:
            Log::Error("Trying to calculate number of stars before end of battle!");
            return 0;
    }
    Log::Error("Trying to calculate number of stars with unknown result type {0}!", resultType);
    return 0;
}

void BattleTracker::PayKillReward(UnitShell* unit) {
    const int reward = unit->Stats().killReward;
    // Only the Right side's losses enter the score, while the energy below is paid for the dead of
    // either side, to their opponent.
    if (unit->Faction() == Factions::Right) {
        ++(unit->IsBuilding() ? battleStats.destroyedBuildings : battleStats.destroyedUnits);
        (unit->IsBuilding() ? battleStats.destroyedBuildingsScore : battleStats.destroyedUnitsScore) += reward;
        OnDeathEnergyGenerated.Raise(unit);
    }
    AddEnergy(Invert(unit->Faction()), reward);
}

/// The enemy's objectives come first, so a draw is a defeat.
void BattleTracker::CheckObjectives(bool timeExpired) {
    if (timer->State().Value() != BattleState::Playing) {
        Log::Error("trying to check end battle while timer is not running");
        return;
    }
    for (const Factions faction : {Factions::Right, Factions::Left}) {
        for (const BattleObjectives objective : battleStartData.GetDataByFaction(faction).winReasons) {
            if (!IsAchieved(objective, faction, timeExpired)) continue;
            HandleGameOver(faction == Factions::Left ? BattleResultType::Victory : BattleResultType::Defeat, objective,
                           currentTick);
            return;
        }
    }
}

bool BattleTracker::IsAchieved(BattleObjectives objective, Factions faction, bool timeExpired) const {
    const Factions enemy = Invert(faction);
    // Holds as well for an enemy that had no such unit to begin with. A dead unit still in the
    // list does not count.
    const auto enemyHasNo = [&](auto isOfKind) {
        return std::ranges::none_of(units, [&](UnitShell* unit) {
            return unit->Faction() == enemy && unit->IsLiving() && std::invoke(isOfKind, unit);
        });
    };
    switch (objective) {
        case BattleObjectives::kill_enemy_units:
            return enemyHasNo(&UnitShell::IsMovable);
        case BattleObjectives::destroy_enemy_base:
            return enemyHasNo(&UnitShell::IsBuilding);
        case BattleObjectives::time_out:
            return timeExpired;
        case BattleObjectives::destroy_enemy_hq:
            return !GetHQ(enemy, false);
        case BattleObjectives::kill_enemy_gorlass:
            return !GetGorlass(enemy, false);
        default:
            return false;
    }
}

/// Scored as of the next tick, which is when its replay surrenders.
void BattleTracker::BreakOutOfBattle() {
    HandleGameOver(BattleResultType::Surrender, BattleObjectives::none, currentTick + 1);
}

void BattleTracker::HandleGameOver(BattleResultType resultType, BattleObjectives achievedObjective, int scoredTick) {
    // The initState test comes first, so a call that arrives too early leaves gameOver unset and a
    // later call can still end the battle.
    if (!initState.Value() || std::exchange(gameOver, true)) return;
    Stop();
    Log::Info("Battle finished, result: {0}, achieved objective: {1}", resultType, achievedObjective);

    // Anything but a victory, a surrender included, makes Right the winner.
    const Factions winner = resultType == BattleResultType::Victory ? Factions::Left : Factions::Right;
    for (size_t index = units.size(); index-- > 0;) units[index]->HandleGameOver(winner);
    // This can run inside a walk over the units, which is why ForEachPresent compares its index
    // with the list's size at each step.
    units.clear();
    spots.Clear();
    fallen.clear();
    SortBySide();

    BattleEndData& end = battleTotalData.endData;
    end.resultType = resultType;
    end.reason = achievedObjective;
    end.battleDuration = settings->TicksToTime(scoredTick);
    end.timeLeft = achievedObjective == BattleObjectives::time_out ? 0 : timer->TimeLeftInTick(scoredTick);
    end.stats = battleStats;
    // With 100 for buildings, 40 for units, 30 of time left and a multiplier of 2, the score is
    // 100 + 60 + 40 = 200. A time_out win has no time left and so gets no bonus.
    end.score = battleStats.destroyedBuildingsScore + end.timeLeft * settings->scoreTimeLeftMultiplier +
                battleStats.destroyedUnitsScore;
    end.starsCount = GetStarsCount(resultType, end.score, *settings);
    battleTotalData.startData = battleStartData;
    if (!ReplayMode()) {
        // Set before the record is copied. A surrender at tick 50 records 50 here, though its
        // duration is that of tick 51.
        battleRecord.endBattleTick = currentTick;
        battleTotalData.battleRecord = battleRecord;
    }

    Services::AudioManager().StopPlayersWithType(SoundType::BattleSFX);
    // Set last, so that whoever reacts to it finds battleTotalData complete.
    battleFinished.Set(true);
}

}  // namespace Vorlen::Battle
