#pragma once

#include "battle/DiscreteBattle/BattleTracker.h"

namespace Vorlen::Testing {

/// A digest of every unit after every tick of one battle, to tell whether and where two runs part.
class BattleTrace final : public Object {
public:
    /// Before the battle starts. The trace may outlive the tracker.
    explicit BattleTrace(Battle::BattleTracker& tracker);

    int TickCount() const { return static_cast<int>(ticks.size()); }
    /// Of the ticks from the first through that one, and of the result when the battle ended by then.
    std::string DigestThrough(int tick) const;
    std::string Digest() const { return DigestThrough(TickCount()); }

    /// Names the first tick and unit that differ, or else the result; empty when the runs agree. A replay of a
    /// surrender runs one tick longer than its battle, which is no difference.
    std::string FirstDifference(const BattleTrace& replay) const;

    BattleTotalData total;

private:
    struct UnitDigest {
        uint32_t name;  ///< An index into `names`.
        uint64_t state;

        bool operator==(const UnitDigest&) const = default;
    };

    struct TickDigest {
        uint64_t sides;
        size_t firstUnit;
        size_t unitCount;
    };

    void NoteTick();
    std::span<const UnitDigest> UnitsOf(const TickDigest& tick) const;
    std::string Result() const;

    Battle::BattleTracker& tracker;
    std::vector<std::string> names;
    std::unordered_map<const IBattleUnit*, uint32_t> nameOfShell;
    std::vector<UnitDigest> units;
    std::vector<TickDigest> ticks;
};

}  // namespace Vorlen::Testing
