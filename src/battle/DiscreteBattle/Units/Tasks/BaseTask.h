#pragma once

#include <limits>
#include <optional>

namespace Vorlen::Battle {

class UnitShell;

/// What a unit does over a span of ticks. Each unit owns one task of each kind and reuses it.
///
/// `ProcessTick` runs from the start tick through the end tick, and then `ProcessEnd`; a task that is cut short gets
/// `ProcessUnexpectedEnd` instead. `ProcessRealTime` runs once a frame and only moves what is seen.
class BaseTask {
public:
    explicit BaseTask(UnitShell& owner) : owner(owner) {}
    virtual ~BaseTask() = default;

    UnitShell& Owner() const { return owner; }
    int StartTick() const { return startTick; }
    int EndTick() const { return endTick; }

    /// Without a duration the task never ends by itself.
    void Init(int tick, std::optional<int> duration) {
        startTick = tick;
        endTick = duration ? tick + std::min(*duration, Never - tick) : Never;
    }

    virtual void ProcessStart() = 0;
    virtual void ProcessTick(int /*tickNumber*/) {}
    virtual void ProcessRealTime(float /*battleTime*/) {}
    virtual void ProcessUnexpectedEnd() {}
    virtual void ProcessEnd() {}

private:
    static constexpr int Never = std::numeric_limits<int>::max();

    UnitShell& owner;
    int startTick = 0;
    int endTick = 0;
};

}  // namespace Vorlen::Battle
