/*
 * Declares what a battle's screens offer on top of the common ones. The base is virtual, so a
 * class that also inherits ICommonUI by another path keeps one set of its loading events. The
 * game-over call takes the totals directly but the BattleResult as a promise, so it can be made
 * before that result has arrived.
 */
#pragma once

#include "core/Interfaces/ICommonUI.h"
#include "core/Promises/IPromise.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/DTO/BattleArguments.h"

namespace Vorlen::inline Engine {
class SceneObject;
}

namespace Vorlen::inline Core {

class IBattleUnit;

/// The screens of a battle.
class IBattleUI : public virtual ICommonUI {
public:
    // A stateful event and not a plain call.
    virtual IStatefulEvent<bool>& BattleHudReady() = 0;
    virtual IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() = 0;
    virtual IStatefulEvent<bool>& InteractingWithCards() = 0;

    virtual void Run(bool isReplay) = 0;
    /// Resolves when the results are closed.
    virtual IPromise<> PlayGameOver(const BattleTotalData& battleResults, IPromise<BattleResult> result) = 0;
    virtual void Die() = 0;

    /// Resolves when it is closed.
    virtual IPromise<> ShowTutorialBattleRestartMessage() = 0;
    virtual IPromise<> ShowBattleAnnouncement(const PvpPlayer& left, const PvpPlayer& right) = 0;
    virtual void ShowHUDForUnit(IBattleUnit& unit, SceneObject* hudPoint) = 0;
    virtual void InitDecisionMakerToggleState(BattleDecisionMakerState newState) = 0;
};

}  // namespace Vorlen::inline Core
