/*
 * Answers the controller interface with constants, so callers need no special case once the
 * tutorial is over. Commands do nothing, step queries report completion, and chain settings come
 * back false or empty, apart from daily rewards, which are allowed. Its only state is two events
 * that nothing here changes.
 */
#pragma once

#include "core/Interfaces/ITutorialController.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Takes the place of the controller once the tutorial is over, and asks nothing of the player.
class TutorialControllerCompleted : public Component, public ITutorialController {
public:
    void Init() override {}
    bool Initialized() const override { return true; }
    // Null, so callers must check it before use.
    std::shared_ptr<const TutorialConfig> Config() const override { return {}; }
    // Markers still register when they are created; here they are simply ignored.
    void Register(ITutorialMarker&) override {}
    bool IsTutorialCompleted() const override { return true; }
    void CompleteTutorial() override {}
    // Never null: any pair of ids gets the completed state, so code that waits for a step can go
    // on.
    IStatefulEvent<TutorialStepState>* GetStepState(const std::string&, const std::string&) override {
        return &completed;
    }
    // Null, as for a controller with no chain left.
    const TutorialConfig::Chain* NextUnfullfilledChainConfig() const override { return {}; }
    LinkToQuest CurrentChainQuest() const override { return {}; }
    // Must be true, or the rewards would stay withheld after the tutorial.
    bool CanShowDailyRewards() const override { return true; }
    bool ShouldShowIntroWindow() const override { return {}; }
    bool ShouldReloadOnDisconnect() const override { return {}; }
    bool SkipBattlePrepare() const override { return {}; }
    bool IsPVPChainActive() const override { return {}; }
    bool UseCustomBuildingPlacements() const override { return {}; }
    bool CampaignBattleRequired() override { return {}; }
    TutorialConfig::CampaignBattlePreset GetCampaignBattlePreset() override { return {}; }
    bool UseTutorialGorlass() const override { return {}; }
    UnitState TutorialGorlass() const override { return {}; }
    // Nothing in this class sets it, in keeping with the throw below.
    StatefulEventInt<bool>& ModuleReplacementReady() override { return never; }
    ITutorialController& GetReplacementModuleAndDie() override {
        throw std::logic_error("A completed tutorial has no replacement");
    }

private:
    StatefulEventInt<bool> never;
    StatefulEventInt<TutorialStepState> completed{TutorialStepState::Completed};
};

}  // namespace Vorlen::UI
