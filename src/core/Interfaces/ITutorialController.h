#pragma once

#include <memory>
#include <string>

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::inline Core {

class ITutorialMarker;

/// The tutorial's progress, and what its current chain asks of the rest of the game.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    /// The chain's id and the step's.
    Event<std::string, std::string> OnStepCompleted;
    Event<std::string> OnChainSkipped;
    Event<std::string> OnChainCompleted;

    virtual void Init() = 0;
    virtual bool Initialized() const = 0;
    virtual std::shared_ptr<const TutorialConfig> Config() const = 0;
    virtual void Register(ITutorialMarker& tutorialMarker) = 0;

    /// False until the profile is loaded.
    virtual bool IsTutorialCompleted() const = 0;
    virtual void CompleteTutorial() = 0;
    /// Null for a step that its chain lacks. The state goes with its chain, so subscribe rather than keep it.
    virtual IStatefulEvent<TutorialStepState>* GetStepState(const std::string& chainId, const std::string& stepId) = 0;
    /// Null when every chain is completed.
    virtual const TutorialConfig::Chain* NextUnfullfilledChainConfig() const = 0;
    virtual LinkToQuest CurrentChainQuest() const = 0;

    virtual bool CanShowDailyRewards() const = 0;
    virtual bool ShouldShowIntroWindow() const = 0;
    virtual bool ShouldReloadOnDisconnect() const = 0;
    virtual bool SkipBattlePrepare() const = 0;
    virtual bool IsPVPChainActive() const = 0;
    virtual bool UseCustomBuildingPlacements() const = 0;
    virtual bool CampaignBattleRequired() = 0;
    virtual TutorialConfig::CampaignBattlePreset GetCampaignBattlePreset() = 0;
    virtual bool UseTutorialGorlass() const = 0;
    virtual UnitState TutorialGorlass() const = 0;

    /// Turns true when the tutorial is completed. The holder then swaps this controller for its replacement.
    virtual StatefulEventInt<bool>& ModuleReplacementReady() = 0;
    virtual ITutorialController& GetReplacementModuleAndDie() = 0;
};

}  // namespace Vorlen::inline Core
