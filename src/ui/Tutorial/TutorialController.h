/*
 * Declares the controller that stands between the game and the tutorial's progress. Init has to
 * succeed before updates do anything. Most queries read one setting of the first unfulfilled chain
 * through a shared template, so their answers change as chains are fulfilled.
 */
#pragma once

#include "core/Interfaces/ITutorialController.h"
#include "engine/scene/Component.h"
#include "ui/Tutorial/ProgressTracker.h"

namespace Vorlen::UI {

/// The tutorial service: it drives the progress tracker, and tells the rest of the game what the next chain asks of it.
class TutorialController final : public Component, public ITutorialController {
public:
    void Init() override;
    bool Initialized() const override { return initialized; }
    // Null until Init has loaded it.
    std::shared_ptr<const TutorialConfig> Config() const override { return config; }
    void Register(ITutorialMarker& tutorialMarker) override;

    bool IsTutorialCompleted() const override;
    void CompleteTutorial() override;
    IStatefulEvent<TutorialStepState>* GetStepState(const std::string& chainId, const std::string& stepId) override;
    const TutorialConfig::Chain* NextUnfullfilledChainConfig() const override;
    // The first unfulfilled chain counts here, even if it has not started yet.
    LinkToQuest CurrentChainQuest() const override { return OfNextChain(&Chain::quest); }

    // With no chain left this gives false, whereas the completed controller answers true.
    bool CanShowDailyRewards() const override { return OfNextChain(&Chain::allowDailyRewards); }
    bool ShouldShowIntroWindow() const override { return OfNextChain(&Chain::showIntro); }
    bool ShouldReloadOnDisconnect() const override { return OfNextChain(&Chain::reloadGameOnDisconnect); }
    bool SkipBattlePrepare() const override { return OfNextChain(&Chain::skipBattlePrepare); }
    bool IsPVPChainActive() const override { return OfNextChain(&Chain::isPVP); }
    bool UseCustomBuildingPlacements() const override { return OfNextChain(&Chain::useCustomBuildingPlacement); }
    bool CampaignBattleRequired() override;
    TutorialConfig::CampaignBattlePreset GetCampaignBattlePreset() override;
    bool UseTutorialGorlass() const override { return OfNextChain(&Chain::useTutorialGorlass); }
    // Taken from the config as a whole, not from a chain; a default unit before the config is
    // loaded.
    UnitState TutorialGorlass() const override { return config ? config->tutorialGorlass : UnitState(); }

    // Turns true when GetReplacementModuleAndDie may be called.
    StatefulEventInt<bool>& ModuleReplacementReady() override { return moduleReplacementReady; }
    ITutorialController& GetReplacementModuleAndDie() override;

private:
    using Chain = TutorialConfig::Chain;

    void OnUpdate() override;

    /// False or empty when no chain is left.
    template <class T>
    T OfNextChain(T Chain::*setting) const {
        // The member pointer picks both the field and the result type: `&Chain::isPVP` makes T
        // bool, and `T{}` false.
        const Chain* chain = NextUnfullfilledChainConfig();
        return chain ? chain->*setting : T{};
    }

    // Declared before the tracker, which keeps a pointer to it, and so destroyed after it.
    MarkersTracker markersTracker;
    ProgressTracker progressTracker;
    StatefulEventInt<bool> moduleReplacementReady;
    std::shared_ptr<const TutorialConfig> config;
    // Set at the end of a successful Init; OnUpdate does nothing before that.
    bool initialized = false;
};

}  // namespace Vorlen::UI
