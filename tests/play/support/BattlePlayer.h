#pragma once

#include "data/SharedData/Battle/BattleTotalData.h"
#include "engine/canvas/support/Driver.h"

namespace Vorlen::Testing {

/// Plays a battle that has been started, or is about to be: `BattlePlayer(driver).PlayToEnd()`.
class BattlePlayer {
public:
    explicit BattlePlayer(Driver& driver) : driver(driver) {}

    /// Through the loading screen and the announcement.
    void AwaitHud();
    /// Lets autoplay fight, far faster than real time, until the battle is decided. Also runs a replay to its end.
    BattleTotalData Fight();
    /// Leaves through the pause menu.
    BattleTotalData Surrender();
    /// Waits until the results can be closed.
    void AwaitResults();
    /// Waits for the results and closes them. The fort, or whatever follows, has yet to load.
    void CloseResults();

    /// `Fight`, then `CloseResults`.
    BattleTotalData PlayToEnd();

    /// How many stars the results show lit.
    static int LitStars();

private:
    Driver& driver;
};

}  // namespace Vorlen::Testing
