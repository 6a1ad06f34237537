/*
 * Records a battle as hashes and compares two such records. The constructor subscribes to spawns,
 * ticks and the finish; each tick then appends one digest for the sides and one for each unit on
 * the field. All unit digests lie in one flat list, of which a tick keeps its start and count.
 * DigestThrough folds the record into one text, while FirstDifference walks two records side by
 * side.
 */
#include "battle/support/BattleTrace.h"

#include <fmt/core.h>

#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::Testing {

namespace {

/// Mixes whole numbers, so that it gives the same on every processor.
struct Hash {
    uint64_t value = 0xcbf29ce484222325;

    template <class T>
    void Add(T number) {
        value = (value ^ static_cast<uint64_t>(number)) * 0x100000001b3;
        // Multiplication carries changes only towards the higher bits; the shift brings them back
        // down, so that later numbers mix with them too.
        value ^= value >> 32;
    }
    void Add(Vector3Int cell) { AddAll(cell.x, cell.y, cell.z); }
    void Add(const BuffParams& buffs) {
        AddAll(buffs.damagePerShot, buffs.moveTicksPer2Cells, buffs.armor, buffs.armorPenetration);
    }
    // The comma fold adds the parts from left to right. Order counts in the hash, so reordering
    // arguments changes the digests.
    void AddAll(const auto&... parts) { (Add(parts), ...); }
};

uint64_t StateOf(Battle::UnitShell& unit) {
    Hash hash;
    hash.AddAll(unit.Cell(), unit.Faction(), unit.HealthCurrent().Value(), unit.LastDamagedTick().Value(),
                unit.AggroState().Value(), unit.MovingState().Value(), unit.RetreatState().Value(), unit.IsAttacking(),
                unit.IsStunned(), unit.IsJumping(), unit.HasLockedTarget(), unit.AddBuffParams(),
                unit.MultBuffParams());
    // Effect types are walked by number from 0, so one numbered above VisibilityMask would stay
    // out of the digest.
    for (int type = 0; type <= static_cast<int>(EffectOverTimeType::VisibilityMask); ++type) {
        hash.Add(unit.GetActiveEffectsAmount(static_cast<EffectOverTimeType>(type)));
    }
    return hash.value;
}

}  // namespace

BattleTrace::BattleTrace(Battle::BattleTracker& tracker) : tracker(tracker) {
    tracker.OnUnitSpawned.Add(this, [this](const IBattleUnit* unit) {
        // The index is taken before the name is appended, so it points at that name. Assignment
        // lets a new unit at a reused address take over the entry.
        nameOfShell[unit] = names.size();
        names.push_back(unit->GetName());
    });
    tracker.BattleTimer().Tick().OnValueChanged.Add(this, &BattleTrace::NoteTick);
    // The constructor's parameter hides the member of the same name, and only `this` is captured,
    // hence `this->tracker`.
    tracker.BattleFinished().OnValueChanged.Add(this, [this] { total = this->tracker.GetBattleTotalData(); });
}

void BattleTrace::NoteTick() {
    Hash sides;
    sides.AddAll(Battle::Randomizer::Seed(), tracker.PlayerResourceTracker().CardsCountInHand().Value());
    for (const Factions side : {Factions::Left, Factions::Right}) {
        sides.AddAll(tracker.GetEnergyAmount(side), tracker.GetActiveUnitsCount(side),
                     tracker.GetSpawnZoneIndicatorPositionX(side));
    }
    // Must come before the units are appended, as units.size() is where this tick's slice begins:
    // after a first tick with 3 units, the second starts at 3.
    ticks.push_back({sides.value, units.size(), tracker.Units().size()});
    for (Battle::UnitShell* unit : tracker.Units()) units.push_back({nameOfShell.at(unit), StateOf(*unit)});
}

std::span<const BattleTrace::UnitDigest> BattleTrace::UnitsOf(const TickDigest& tick) const {
    return std::span(units).subspan(tick.firstUnit, tick.unitCount);
}

std::string BattleTrace::Result() const {
    const BattleEndData& end = total.endData;
    return Format("{0} by {1} after {2} s, {3} s left, score {4}, {5} stars, {6} units and {7} buildings destroyed",
                  end.resultType, end.reason, end.battleDuration, end.timeLeft, end.score, end.starsCount,
                  end.stats.destroyedUnits, end.stats.destroyedBuildings);
}

std::string BattleTrace::DigestThrough(int tick) const {
    Hash hash;
    // The tick count is capped at what was recorded, but must not be negative.
    for (const TickDigest& each : std::span(ticks).first(std::min(tick, TickCount()))) {
        hash.Add(each.sides);
        for (const UnitDigest& unit : UnitsOf(each)) hash.AddAll(unit.name, unit.state);
    }
    // With 50 ticks recorded, 49 leaves the result out, while 50 and 80 both take it in and give
    // the same text.
    if (tick >= TickCount()) {
        for (const unsigned char letter : Result()) hash.Add(letter);
    }
    return fmt::format("{:016x}", hash.value);
}

std::string BattleTrace::FirstDifference(const BattleTrace& replay) const {
    for (int index = 0; index < std::min(TickCount(), replay.TickCount()); ++index) {
        const auto own = UnitsOf(ticks[index]);
        const auto other = replay.UnitsOf(replay.ticks[index]);
        // The mismatch also stops where the shorter list ends. If only the replay has a unit left,
        // its name must come from the replay's own list, as the next lines do.
        const auto [mine, theirs] = std::ranges::mismatch(own, other);
        if (mine != own.end()) return Format("tick {0}, unit {1}", index + 1, names[mine->name]);
        if (theirs != other.end()) return Format("tick {0}, unit {1}", index + 1, replay.names[theirs->name]);
        if (ticks[index].sides != replay.ticks[index].sides) return Format("tick {0}, rolls or resources", index + 1);
    }
    return Result() == replay.Result() ? "" : Format("the result: {0}, against {1}", Result(), replay.Result());
}

}  // namespace Vorlen::Testing
