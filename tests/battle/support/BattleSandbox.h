#pragma once

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/support/BattleStandIns.h"
#include "core/support/TestRoot.h"

namespace Vorlen::Battle {
class BattleDecisionMaker;
}

namespace Vorlen::Testing {

/// One battle in the current world, set up as the scenarios do it. It installs the battle's services in a root that
/// already has the content and the configuration, and takes everything out of the world again when it ends.
class BattleSandbox {
public:
    explicit BattleSandbox(TestRoot& root);
    ~BattleSandbox();

    /// With a decision maker for each side whose configuration the data names. Under a headless root these play the
    /// battle up to its last tick.
    void Start(const BattleStartData& data);
    void Start(const BattleRecord& record);

    /// Moves the clock just past the next tick, without a frame.
    void Step();
    bool IsPlaying() const;

    BareBattlefield scene;
    HudValues hud;
    CountedCrashReports crashReports;
    IBattleNavigation& navigation;
    Battle::BattleTracker& tracker;
    Battle::BattleDecisionMaker* autoplay = nullptr;
    Battle::BattleDecisionMaker* opponent = nullptr;

private:
    void InitNavigation(const LinkToBattlefield& link);
    Battle::BattleDecisionMaker* AddDecisionMaker(const LinkToBattleDecisionMakerConfig& config, bool enabled,
                                                  Factions side, const BattleStartData& data);

    TestRoot& root;
};

}  // namespace Vorlen::Testing
