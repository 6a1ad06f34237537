/*
 * Lets a battle run without a display: its announcements and messages are over at once, so nothing
 * waits for them, and no method here changes its state events.
 */
#pragma once

#include "app/NullServices/NullCommonUI.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Promises/Deferred.h"

namespace Vorlen::App {

/// Shows nothing of a battle.
class NullBattleUI : public NullCommonUI, public IBattleUI {
public:
    // Shares one event with InteractingWithCards, so a change made through either would show in
    // both.
    IStatefulEvent<bool>& BattleHudReady() override { return never; }
    IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() override { return toggleState; }
    IStatefulEvent<bool>& InteractingWithCards() override { return never; }
    void Run(bool) override {}
    // Does not wait for the battle result's promise.
    IPromise<> PlayGameOver(const BattleTotalData&, IPromise<BattleResult>) override { return Deferred<>::Resolved(); }
    // Destroys the whole scene object, not this component alone.
    void Die() override { GetObject().Destroy(); }
    IPromise<> ShowTutorialBattleRestartMessage() override { return Deferred<>::Resolved(); }
    IPromise<> ShowBattleAnnouncement(const PvpPlayer&, const PvpPlayer&) override { return Deferred<>::Resolved(); }
    void ShowHUDForUnit(IBattleUnit&, SceneObject*) override {}
    void InitDecisionMakerToggleState(BattleDecisionMakerState) override {}

private:
    StatefulEventInt<bool> never;
    StatefulEventInt<BattleDecisionMakerState> toggleState;
};

}  // namespace Vorlen::App
