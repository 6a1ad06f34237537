/*
 * Declares the tracker that turns the tutorial config into running state. Its owner calls Init
 * once, then ProcessMarkers each frame, and listens to the two events. Each pending chain is
 * wrapped with its step index and step states; the wrappers point into the config, which the
 * tracker holds for as long as it lives.
 */
#pragma once

#include <deque>

#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Promises/Deferred.h"
#include "ui/Tutorial/MarkersTracker.h"

namespace Vorlen::UI {

/// Runs the tutorial's chains, step by step as their markers appear. Nothing is stored on the device: each chain has a
/// quest on the server, and is fulfilled when that quest is.
class ProgressTracker final : public Object {
public:
    using Chain = TutorialConfig::Chain;
    using Step = TutorialConfig::Step;

    /// The chain's id and the step's.
    Event<std::string, std::string> OnStepCompleted;
    Event<std::string> OnChainCompleted;

    // `tutorialConfig` must not be null. `markers` and `quests` are kept as plain pointers and
    // have to outlive their use here.
    void Init(std::shared_ptr<const TutorialConfig> tutorialConfig, MarkersTracker& markers, IProfileQuests& quests);
    /// Once a frame.
    void ProcessMarkers();
    void CompleteAllChains();

    // An empty list means nothing until InitChains has finished a pass, hence the flag.
    bool IsTutorialCompleted() const { return initialized && unfulfilledChains.empty(); }
    bool IsBusyByShowingStep() const { return busy; }
    /// Null when there is none.
    const Chain* GetNextUnfullfilledChainConfig() const;
    // The pointer stays owned by the tracker. One into a pending chain is good for as long as that
    // chain's wrapper lives.
    IStatefulEvent<TutorialStepState>* GetStepState(std::string_view chainId, std::string_view stepId);
    // Reads the running chain, not the next one in the list, and gives a default preset while none
    // runs.
    TutorialConfig::CampaignBattlePreset GetCampaignBattlePreset() const;

private:
    struct ChainWrapper {
        explicit ChainWrapper(const Chain& config);

        bool StepsCompleted() const { return currentStepIndex >= config.steps.size(); }
        const Step* GetCurrentStep() const { return StepsCompleted() ? nullptr : &config.steps[currentStepIndex]; }

        // Points into `config` of the tracker, so the wrapper must not outlive it.
        const Chain& config;
        // A deque adds elements without moving the earlier ones, and GetStepState hands out their
        // addresses.
        std::deque<StatefulEventInt<TutorialStepState>> stepStates;
        // Equals the number of steps once all are done. It starts at 0 whenever the chains are
        // built, as progress within a chain is not saved.
        size_t currentStepIndex = 0;
    };

    void InitChains();
    bool IsTutorialQuest(const LinkToQuest& link) const;
    void OnQuestUpdated(const std::vector<QuestData>& quests);
    void OnQuestCompleted(const LinkToQuest& link);
    void CompleteChain(std::shared_ptr<ChainWrapper> chain);

    void TryStartChain();
    bool CanStart(const ChainWrapper& chain) const;
    void TryProcessChain();
    IPromise<> RunStep(const Step& step, Handle<ITutorialMarker> marker);
    IPromise<> ShowOverlay(const Step& step, Handle<ITutorialMarker> marker);
    void CompleteStep(const Step& step, const ITutorialMarker* marker, ShowTutorialResult result);
    void OnLastStepCompleted();
    void ProgressDummyTask(const LinkToQuest& link, const Quest& quest);

    void Charge(const Step& step, ITutorialMarker& marker, bool showErrorIfNoTooltip);
    void DischargeAll();

    std::shared_ptr<const TutorialConfig> config;
    MarkersTracker* markersTracker = nullptr;
    IProfileQuests* profileQuests = nullptr;
    Handle<IEventSystemControl> inputControl;
    Subscriptions questEvents;

    // Shared with `unfulfilledChains`; null between chains.
    std::shared_ptr<ChainWrapper> currentChain;
    // In config order, so the front is the next chain to fulfil.
    std::vector<std::shared_ptr<ChainWrapper>> unfulfilledChains;
    std::vector<Handle<ITutorialMarker>> chargedMarkers;
    StatefulEventInt<TutorialStepState> alwaysCompletedStep{TutorialStepState::Completed};
    // True from the moment a step is picked until its promise settles, which for a tooltip is
    // before the click.
    bool busy = false;
    bool firstChainStarted = false;
    bool initialized = false;
};

}  // namespace Vorlen::UI
