/*
 * Joins the screens shared through CommonUI with those of a battle behind one component. Run opens
 * the HUD, further calls are forwarded to it, and PlayGameOver ends the battle with its results.
 * Callers watch BattleHudReady to learn when the forwarded calls may begin.
 */
#pragma once

#include "core/Interfaces/IBattleUI.h"
#include "core/Promises/Deferred.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::inline Core {
class IBattleTracker;
}

namespace Vorlen::UI {

class BattleHudBase;

/// Opens the screens of a battle, from its announcement to its results.
class BattleUI final : public CommonUI, public IBattleUI {
public:
    IStatefulEvent<bool>& BattleHudReady() override { return battleHudReady; }
    IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() override;
    IStatefulEvent<bool>& InteractingWithCards() override;

    void Run(bool isReplay) override;
    IPromise<> PlayGameOver(const BattleTotalData& battleResults, IPromise<BattleResult> result) override;
    void Die() override { GetObject().Destroy(); }

    IPromise<> ShowTutorialBattleRestartMessage() override;
    IPromise<> ShowBattleAnnouncement(const PvpPlayer& left, const PvpPlayer& right) override;
    void ShowHUDForUnit(IBattleUnit& unit, SceneObject* hudPoint) override;
    void InitDecisionMakerToggleState(BattleDecisionMakerState newState) override;

    /// Takes a text, not a key.
    IPromise<> ShowModalOk(const std::string& messageText);
    /// Leaves the battle or the replay.
    void QuitGame() override;

private:
    void OnHudShown(BattleHudBase* hud);
    void PlayCameraOpening();
    std::optional<Vector3> FindDecisivePoint(const BattleEndData& end) const;
    Routine ShowGameOver(BattleTotalData battleResults, IPromise<BattleResult> result, Deferred<> ready);

    // Starts false and turns true in OnHudShown; nothing in the class turns it back.
    StatefulEventInt<bool> battleHudReady;
    // Empty until Run, which must therefore precede the methods that query the battle.
    Handle<IBattleTracker> battleTracker;
    // Empty until the HUD window has been shown, which is later than the return of Run.
    Handle<BattleHudBase> battleHUD;
};

}  // namespace Vorlen::UI
