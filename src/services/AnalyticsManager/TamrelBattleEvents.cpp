/*
 * Reports a battle in two events: battle_start when an attempt is made and battle_end with a
 * summary once it is over. In between, a BattleLogger collects spawns, time snapshots and the
 * autoplay state from the battle tracker's events. IdentityOf builds battle_type and id for both
 * events from the start data, so that the two can be matched. Logging waits until the game mode is
 * Battle, and a finish without a logger sends nothing.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Quest.h"
#include "services/AnalyticsManager/TamrelAnalyticsEventListener.h"

namespace Vorlen::Platform {

namespace {

EventParameters Identity(const char* battleType, uint64_t id) {
    return {{"battle_type", battleType}, {"id", id}};
}

/// Thousands for the group, units for the place in it.
int64_t NestedId(int64_t group, int64_t place) {
    // Group 2, place 3 gives 3003. The added 1000 keeps group 0 apart from bare places, and ids
    // stay unique as long as places are below 1000.
    return 1000 + 1000 * group + place;
}

// Builds the id from zero-based positions in the config: the quest's place among the daily
// battles, then the challenge's place among its tasks. The second quest with its third task gives
// 2002. Reordering either list therefore changes the ids that are reported.
int64_t DailyBattleId(const BattleStartData& start) {
    const auto placeIn = [](const auto& list, const auto& value, auto projection) -> int64_t {
        const auto found = std::ranges::find(list, value, projection);
        // An entry that is not in the list counts as -1, so the second quest with an unknown
        // challenge gives 1999.
        return found == list.end() ? -1 : found - list.begin();
    };
    const auto& dailyBattles = Services::ConfigManager().GameSettings()->quests->dailyBattles;
    const LinkToQuest& link = start.dailyBattleQuest;
    const auto quest = link.HasValue() ? Services::BundlesManager().GetByLink<Quest>(link) : nullptr;
    return NestedId(placeIn(dailyBattles, link, std::identity()),
                    quest ? placeIn(quest->tasks, start.dailyBattleChallenge, &Quest::Task::challenge) : -1);
}

EventParameters IdentityOf(const BattleStartData& start) {
    // Worked out ahead of the switch because four campaign cases share it. A missing or negative
    // campaign index counts as 0, and so does a missing province: campaign 1 with province 4 gives
    // 2004.
    const int64_t province =
        NestedId(std::max(start.campaignIndex.value_or(0), 0), start.campaignProvinceId.value_or(0));
    switch (start.battleType) {
        case BattleType::LegacyPvE:
        case BattleType::Challenge:
            return Identity("challenge", start.challengeIndex.value_or(0));
        case BattleType::PvP:
            // The id is the opponent's; a set revengeBattleLogId alone tells a revenge from an
            // ordinary match.
            return Identity(start.revengeBattleLogId ? "pvp_revenge" : "pvp", start.enemyData.pvpEnemy.id);
        case BattleType::TryBase:
            // There is no opponent here, so the player's own id stands in.
            return Identity("try_base", Services::ProfileManager().PlayerInfo().Value().id);
        case BattleType::CampaignRaid:
            return Identity("pve_raid", province);
        case BattleType::CampaignDefense:
            return Identity("pve_defence", province);
        case BattleType::CampaignConquest:
            return Identity("pve_conquest", province);
        case BattleType::CampaignCounter:
            return Identity("pve_counter", province);
        case BattleType::DailyBattle:
            return Identity("daily_battle", DailyBattleId(start));
        case BattleType::TutorialPVP:
            return Identity("tutorial_pvp", 0);
        default:
            // A battle type without a case of its own is still reported, under this common name.
            return Identity("unknown", 0);
    }
}

}  // namespace

// Sends battle_start at once, before it is known whether the battle will open, so refused attempts
// are reported too. The log begins later, from a callback, which is why the start data is captured
// by copy rather than by reference.
void TamrelAnalyticsEventListener::OnBattleStartAttempt(const BattleStartData& start) {
    SendForPlayer("battle_start", IdentityOf(start));

    // An attempt that the server refused is still waiting when the next one comes; only the last one counts.
    const uint32_t attempt = ++battleAttempts;
    Timers::Instance()
        .WaitForTrue(this, [] { return Services::CurrentGameMode() == GameMode::Battle; })
        .Done(this, [this, attempt, start] {
            // If attempt 1 was refused and attempt 2 gets in, both waits end on entering the
            // battle. The counter is then 2, so the callback of attempt 1 does nothing and the log
            // is started once, with the right data.
            if (attempt == battleAttempts) StartBattleLog(start);
        });
}

void TamrelAnalyticsEventListener::StartBattleLog(const BattleStartData& start) {
    const Handle<IBattleTracker> tracker = &Services::BattleTracker();
    // Passed as a function so that energy can be read when it is wanted instead of being fixed at
    // the start. An empty handle gives 0.
    const auto energy = [tracker] { return tracker ? tracker->PlayerResourceTracker().EnergyAmount().Value1() : 0; };
    // The new logger has to be in place before the handlers below are added, since they use it
    // without a check.
    battleLogger.emplace(energy, std::set{battleSnapshotSecond}).LogBattleStart(start);

    // A battle that never reached OnBattleFinished leaves its handlers behind; they would feed the
    // new log as well.
    duringBattle.Cancel();
    duringBattle += tracker->OnAbilityCardUsed.Add(this, [this](Factions side, const LinkToCard& card) {
        // Cards and units of the other side are left out of the counts.
        if (side == Factions::Left) battleLogger->LogAbilitySpawn(card);
    });
    duringBattle += tracker->OnUnitSquadSpawned.Add(this, [this](Factions side, const LinkToUnit& unit) {
        if (side == Factions::Left) battleLogger->LogUnitSpawn(unit);
    });
    duringBattle +=
        tracker->OnBattleTimeChanged.Add(this, [this](float seconds) { battleLogger->LogBattleTimeSnapshot(seconds); });
    // Autoplay is recorded as soon as the tracker turns finished, because OnBattleFinished cancels
    // this handler before it reads the value.
    duringBattle += tracker->BattleFinished().OnValueChanged.Add(this, [this](bool finished) {
        if (finished) battleLogger->LogAutoplayAtEnd();
    });
}

void TamrelAnalyticsEventListener::OnBattleFinished(const BattleTotalData& total) {
    duringBattle.Cancel();
    // An attempt that never got into battle mode has made no logger, so there is nothing to sum
    // up.
    if (!battleLogger) return;
    battleLogger->LogBattleEnd(total);
    const BattleLog& log = battleLogger->GetLog();

    EventParameters summary = IdentityOf(total.startData);
    // Skips empty slots but keeps the numbering of the rest: with slots 1 and 3 filled, the keys
    // are unit_slot_1 and unit_slot_3.
    const auto addSlots = [&](std::string_view key, const auto& slots) {
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            if (!slots[slot].LinkedObjectId().empty()) summary.emplace_back(Format(key, slot + 1), IdOf(slots[slot]));
        }
    };
    summary.emplace_back("stars", total.endData.starsCount);
    summary.emplace_back("time_spend", log.battleDuration);
    addSlots("unit_slot_{0}", log.unitSlots);
    summary.emplace_back("gorlass", IdOf(log.gorlass));
    addSlots("ability_slot_{0}", log.abilitySlots);
    // Unlike the slot ids, the counters go out for empty slots too. unitSpawnCounters is read with
    // the index of unitSlots, so it must be at least as long.
    for (size_t slot = 0; slot < log.unitSlots.size(); ++slot) {
        summary.emplace_back(Format("unit_slot_{0}_used", slot + 1), log.unitSpawnCounters[slot]);
    }
    // A battle of 45 seconds leaves both keys out instead of sending made-up values. The logger
    // was given a single snapshot second, so the front entry is the one wanted; the check for
    // empty guards front().
    if (log.battleDuration >= battleSnapshotSecond && !log.battleTimeSnapshots.empty()) {
        summary.emplace_back("supply_amount_1min", log.battleTimeSnapshots.front().energyAmount);
        summary.emplace_back("auto_enabled_1min", log.battleTimeSnapshots.front().isBattleDecisionMakerEnabled);
    }
    summary.emplace_back("supply_amount_end", battleLogger->GetEnergy());
    summary.emplace_back("auto_enabled_end", battleLogger->WasAutoplayEnabledAtEnd());
    summary.emplace_back("abilitites_used", log.totalAbilitiesSpawned);
    SendForPlayer("battle_end", summary);
}

}  // namespace Vorlen::Platform
