#pragma once

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/support/BattleSandbox.h"
#include "data/support/ContentTest.h"

namespace Vorlen::Testing {

class LooseContent;

/// A battle of the game's own army with all of its views, run by the frame loop.
class WatchedBattleTest : public ContentTest {
protected:
    static constexpr Factions Left = Factions::Left;
    static constexpr Factions Right = Factions::Right;

    WatchedBattleTest();

    /// Sets `data` with one of the functions in SampleBattles.h.
    void ChooseSample(const std::function<BattleStartData(LooseContent&)>& choose);
    /// A new battle from `data`, in place of any earlier one.
    void Start();
    /// Puts a squad on the field at once, facing the other side, and answers with its first member.
    Battle::UnitShell& Place(Factions side, const std::string& id, Vector3Int cell);
    /// Adds the land and the game's camera, which looks at a point.
    void ShowLand(const std::string& land);
    void LookAt(Vector3 point);

    Battle::BattleTracker& Tracker() { return battle->tracker; }

    /// At first the meadow, with no units or objectives.
    BattleStartData data;
    std::optional<BattleSandbox> battle;

private:
    Handle<SceneObject> camera;
};

}  // namespace Vorlen::Testing
