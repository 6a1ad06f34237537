/*
 * Loads the tutorial config, sets up the progress tracker with it and passes the tracker's events
 * on. Each update lets the tracker process markers until the tutorial is completed, then signals
 * that this controller may be replaced. The replacement call destroys this object and puts the
 * completed controller under the same parent.
 */
#include "ui/Tutorial/TutorialController.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "ui/Tutorial/TutorialControllerCompleted.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TutorialController);

void TutorialController::Init() {
    // A failed config load returns before the flag is set, so Init can be called again after it.
    if (initialized) return;
    config = Services::BundlesManager().GetByType<TutorialConfig>();
    if (!config) return Log::Error("Cannot load tutorial config!");

    progressTracker.Init(config, markersTracker, Services::ProfileManager().Quests());
    progressTracker.OnStepCompleted.Add(this, [this](const std::string& chainId, const std::string& stepId) {
        OnStepCompleted.Raise(chainId, stepId);
    });
    progressTracker.OnChainCompleted.Add(this, [this](const std::string& chainId) { OnChainCompleted.Raise(chainId); });

    // A disabled tutorial is closed the same way as a finished one.
    if (IsTutorialCompleted() || !config->IsEnabled()) {
        CompleteTutorial();
    } else {
        progressTracker.ProcessMarkers();
    }
    initialized = true;
}

void TutorialController::OnUpdate() {
    if (!initialized) return;
    if (!IsTutorialCompleted()) {
        progressTracker.ProcessMarkers();
    } else if (!progressTracker.IsBusyByShowingStep()) {
        // A step that is still showing has to lift its block and its pause first.
        moduleReplacementReady.Set(true);
    }
}

// Markers that appear after completion are dropped, as no step will look for them.
void TutorialController::Register(ITutorialMarker& tutorialMarker) {
    if (!IsTutorialCompleted()) markersTracker.AddMarker(tutorialMarker);
}

bool TutorialController::IsTutorialCompleted() const {
    // The profile has to be loaded too; until then the tutorial does not count as completed.
    return progressTracker.IsTutorialCompleted() && Services::ProfileManager().IsLoaded();
}

void TutorialController::CompleteTutorial() {
    progressTracker.CompleteAllChains();
    moduleReplacementReady.Set(true);
}

IStatefulEvent<TutorialStepState>* TutorialController::GetStepState(const std::string& chainId,
                                                                    const std::string& stepId) {
    return progressTracker.GetStepState(chainId, stepId);
}

const TutorialConfig::Chain* TutorialController::NextUnfullfilledChainConfig() const {
    return progressTracker.GetNextUnfullfilledChainConfig();
}

bool TutorialController::CampaignBattleRequired() {
    // The pass may start a chain or a step, which is why this query is not const.
    progressTracker.ProcessMarkers();
    return OfNextChain(&Chain::origin) == TutorialConfig::ChainOrigin::Battle;
}

TutorialConfig::CampaignBattlePreset TutorialController::GetCampaignBattlePreset() {
    // The preset comes from the running chain, so an eligible one gets the chance to start first.
    progressTracker.ProcessMarkers();
    return progressTracker.GetCampaignBattlePreset();
}

// Meant to follow ModuleReplacementReady. The caller has to switch to the returned controller,
// because this one's object is destroyed here.
ITutorialController& TutorialController::GetReplacementModuleAndDie() {
    GetObject().Destroy();
    Log::Info("Tutorial controller replaced");
    return *SceneObject::Create("CompletedTutorial", GetObject().Parent())->AddComponent<TutorialControllerCompleted>();
}

}  // namespace Vorlen::UI
