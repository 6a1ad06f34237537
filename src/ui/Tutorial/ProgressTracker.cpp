/*
 * Works through the tutorial's chains in config order, and ties each to a server quest. Init
 * builds the list of unfulfilled chains from quest states; a call per frame then starts an
 * eligible chain and offers its current step to a suitable marker. A step runs as a promise, with
 * the busy flag holding back the next one until it settles. Chains leave the list through quest
 * events or after their last step, and the current chain is cleared along with them.
 */
#include "ui/Tutorial/ProgressTracker.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"

namespace Vorlen::UI {

namespace {

void LogProgress(std::string_view pattern, const auto&... arguments) {
    Log::Info("<color=aqua>TUTORIAL: {0}</color>", Format(pattern, arguments...));
}

}  // namespace

ProgressTracker::ChainWrapper::ChainWrapper(const Chain& config) : config(config) {
    while (stepStates.size() < config.steps.size()) stepStates.emplace_back(TutorialStepState::NotStartedYet);
}

void ProgressTracker::Init(std::shared_ptr<const TutorialConfig> tutorialConfig, MarkersTracker& markers,
                           IProfileQuests& quests) {
    config = std::move(tutorialConfig);
    markersTracker = &markers;
    profileQuests = &quests;
    inputControl = &Services::EventSystemControl();
    // Subscribed before InitChains, since a claim made there is followed up through
    // OnQuestUpdated.
    questEvents += quests.OnQuestCompleted.Add(this, &ProgressTracker::OnQuestCompleted);
    questEvents += quests.OnQuestsUpdated.Add(this, &ProgressTracker::OnQuestUpdated);
    InitChains();
}

// Keeps the first chain with an active quest and each chain after it; those before it count as
// fulfilled. With chains A, B and C and just B's quest active, the list becomes B, C. With no
// active quest it stays empty, which reads as a completed tutorial. Meeting a completed quest ends
// the pass early with `initialized` still false, so that a quest update can run it again.
void ProgressTracker::InitChains() {
    // An earlier pass may have stopped halfway and left chains here.
    unfulfilledChains.clear();
    for (const Chain& chain : config->Chains()) {
        if (profileQuests->CompletedQuestExists(chain.quest)) {
            // The update that closes the quest brings the next one, and the rest of this.
            profileQuests->ClaimQuestReward(chain.quest).Done(this, [&chain] {
                LogProgress("Tutorial quest {0} closed on tutorial init", chain.quest.LinkedObjectId());
            });
            return;
        }
        if (!unfulfilledChains.empty() || profileQuests->AcitveQuestExists(chain.quest)) {
            unfulfilledChains.push_back(std::make_shared<ChainWrapper>(chain));
        }
    }
    initialized = true;
}

bool ProgressTracker::IsTutorialQuest(const LinkToQuest& link) const {
    const auto quest = Services::BundlesManager().GetByLink<Quest>(link);
    return quest && quest->type == config->tutorialQuestType;
}

// Matters until one pass of InitChains has reached its end; after that the flag makes each update
// a no-op.
void ProgressTracker::OnQuestUpdated(const std::vector<QuestData>& quests) {
    for (const QuestData& quest : quests) {
        if (!initialized && quest.isFinished && IsTutorialQuest(quest.linkToQuest)) InitChains();
    }
}

// Claims the reward whether or not the chain can close now. A chain with steps left stays in the
// list unless its config allows otherwise, and OnLastStepCompleted can close it later from the
// quest's state.
void ProgressTracker::OnQuestCompleted(const LinkToQuest& link) {
    if (!IsTutorialQuest(link)) return;
    const auto chain = std::ranges::find(unfulfilledChains, link, [](const auto& each) { return each->config.quest; });
    if (chain == unfulfilledChains.end()) {
        return Log::Error("Haven't found a chain for completed quest {0}!", link.LinkedObjectId());
    }
    if ((*chain)->StepsCompleted() || (*chain)->config.canCompleteWithActiveSteps) CompleteChain(*chain);
    profileQuests->ClaimQuestReward(link).Done(
        this, [link] { LogProgress("Tutorial quest {0} closed!", link.LinkedObjectId()); });
}

// Takes the pointer by value: callers pass an element of `unfulfilledChains` or `currentChain`
// itself, and both are cleared here while the chain is still in use.
void ProgressTracker::CompleteChain(std::shared_ptr<ChainWrapper> chain) {
    DischargeAll();
    LogProgress("chain '{0}' completed", chain->config.id);
    // Removed before the event is raised, so listeners that ask for the next chain or for
    // completion get the new answer.
    std::erase(unfulfilledChains, chain);
    // Covers steps that never ran too, for chains that may close with steps still active.
    for (auto& state : chain->stepStates) state.Set(TutorialStepState::Completed);
    OnChainCompleted.Raise(chain->config.id);
    currentChain = nullptr;
}

// Drops the chains without raising OnChainCompleted. Cancelling the subscriptions keeps later
// quest events from reaching the emptied list.
void ProgressTracker::CompleteAllChains() {
    DischargeAll();
    unfulfilledChains.clear();
    currentChain = nullptr;
    questEvents.Cancel();
}

const ProgressTracker::Chain* ProgressTracker::GetNextUnfullfilledChainConfig() const {
    return unfulfilledChains.empty() ? nullptr : &unfulfilledChains.front()->config;
}

TutorialConfig::CampaignBattlePreset ProgressTracker::GetCampaignBattlePreset() const {
    return currentChain ? currentChain->config.campaignBattlePreset : TutorialConfig::CampaignBattlePreset();
}

// A chain that is not in the list, fulfilled or unknown, gets the shared completed state. Null
// means that the chain is pending but has no step with that id.
IStatefulEvent<TutorialStepState>* ProgressTracker::GetStepState(std::string_view chainId, std::string_view stepId) {
    for (const auto& chain : unfulfilledChains) {
        if (chain->config.id != chainId) continue;
        const auto& steps = chain->config.steps;
        const auto step = std::ranges::find(steps, stepId, &Step::id);
        // States run parallel to the config's steps: a match on the third step gives index 2, and
        // so `stepStates[2]`.
        return step != steps.end() ? &chain->stepStates[step - steps.begin()] : nullptr;
    }
    return &alwaysCompletedStep;
}

// The second check is separate from the first so that a chain started in this call can offer its
// first step at once.
void ProgressTracker::ProcessMarkers() {
    if (busy || !initialized) return;
    if (!currentChain) TryStartChain();
    if (currentChain) TryProcessChain();
}

// A parent holds its child back for as long as it is in the unfulfilled list, so an id that is not
// there counts as done. The level bound is inclusive: a required level of 5 passes at 5. A silent
// start needs no marker, while any other chain waits until one suits its current step.
bool ProgressTracker::CanStart(const ChainWrapper& chain) const {
    const Chain& wanted = chain.config;
    const auto isParent = [&](const auto& each) { return each->config.id == wanted.parentChainId; };
    const int64_t playerLevel = Services::ProfileManager().PlayerLevel().Value();
    return profileQuests->AcitveQuestExists(wanted.quest) && wanted.requiredPlayerLevel <= playerLevel &&
           (wanted.parentChainId.empty() || std::ranges::none_of(unfulfilledChains, isParent)) &&
           (wanted.silentStart ||
            (!chain.StepsCompleted() && markersTracker->GetSuitableMarker(*chain.GetCurrentStep())));
}

void ProgressTracker::TryStartChain() {
    const auto chain = std::ranges::find_if(unfulfilledChains, [this](const auto& each) { return CanStart(*each); });
    if (chain == unfulfilledChains.end()) return;
    currentChain = *chain;
    LogProgress("chain '{0}' started", currentChain->config.id);
    const bool startsInFort = currentChain->config.origin == TutorialConfig::ChainOrigin::FortManager;
    // The exchange stands first so that it runs for whichever chain starts first. If that one does
    // not begin in the fort, a later chain will not open the editor either.
    if (!std::exchange(firstChainStarted, true) && startsInFort) Services::MetaUI().ShowFortEditor();
}

void ProgressTracker::TryProcessChain() {
    const Step* step = currentChain->GetCurrentStep();
    // The steps are done but the chain is still waiting for its quest.
    if (!step) return;
    // A tooltip step is no longer busy while it waits for its click, so this check keeps it from
    // being charged again each frame. If the charged marker's object turns inactive, the search
    // below may pick another.
    const bool waitsForClick = std::ranges::any_of(chargedMarkers, [step](const Handle<ITutorialMarker>& marker) {
        return marker && marker->GetSceneObject()->ActiveInHierarchy() && marker->AlreadyChargedFor(step->id);
    });
    if (waitsForClick) return;

    ITutorialMarker* marker = markersTracker->GetSuitableMarker(*step);
    // With no marker to press, a block left in place would shut the player out.
    if (!marker) return inputControl->Release(EventSystemClient::Tutorial);

    // Set ahead of RunStep, whose Always handler clears it. Set afterwards, it could stay true for
    // good if the promise had already settled.
    busy = true;
    currentChain->stepStates[currentChain->currentStepIndex].Set(TutorialStepState::InProgress);
    RunStep(*step, marker)
        .Fail(this, [](const Failure& failure) { Log::Error(failure.Message()); })
        .Always(this, [this] {
            busy = false;
            if (inputControl) inputControl->Release(EventSystemClient::Tutorial);
        });
}

// `step` is held by reference across the delay and must belong to the config that the tracker
// keeps alive. The marker is held by handle because it can be destroyed meanwhile.
IPromise<> ProgressTracker::RunStep(const Step& step, Handle<ITutorialMarker> marker) {
    using enum TutorialConfig::StepType;
    // Other step types block input from the start of the delay, so the player cannot wander off
    // before the step shows.
    if (step.stepType != SilentNoLock && step.stepType != Tooltip) inputControl->Block(EventSystemClient::Tutorial);

    return Timers::Instance().WaitUnscaled(step.showDelay).Then(this, [this, &step, marker]() -> IPromise<> {
        // The step is offered again if its marker went in the meantime.
        const bool stillDue = currentChain && currentChain->GetCurrentStep() == &step;
        // Resolving instead of rejecting ends the attempt without an error in the log.
        if (!stillDue || !marker || !marker->GetSceneObject()->ActiveInHierarchy()) return Deferred<>::Resolved();
        try {
            if (step.stepType == Tooltip) {
                // The promise resolves right after charging; the step itself is completed later,
                // by the click.
                Charge(step, *marker, true);
            } else if (step.stepType == SilentNoLock || step.stepType == SilentWithLock) {
                marker->TapTransform();
                CompleteStep(step, marker.Get(), ShowTutorialResult::Success);
            } else {
                return ShowOverlay(step, marker);
            }
            return Deferred<>::Resolved();
        } catch (...) {
            // Handed on as a rejection, so that TryProcessChain logs it and its Always handler
            // still clears `busy` and releases input.
            return Deferred<>::GetFromPool().Reject(Failure(std::current_exception()));
        }
    });
}

IPromise<> ProgressTracker::ShowOverlay(const Step& step, Handle<ITutorialMarker> marker) {
    // The delay is over and the window needs the player's input, so the block goes before it
    // opens.
    inputControl->Release(EventSystemClient::Tutorial);
    Charge(step, *marker, false);
    const auto answer = Services::CommonUI().ShowTutorialWindow(step, marker.Get());
    if (step.pauseTime) TimeManager::SetPause(true);

    answer.Done(this, [this, &step, marker](ShowTutorialResult result) { CompleteStep(step, marker.Get(), result); });
    // The cleanup hangs on Always, so a window that fails also discharges the marker and lifts the
    // pause.
    return answer.Always(this, [this, &step] {
        DischargeAll();
        if (step.pauseTime) TimeManager::SetPause(false);
    });
}

void ProgressTracker::CompleteStep(const Step& step, const ITutorialMarker* marker, ShowTutorialResult result) {
    if (result == ShowTutorialResult::Skipped) return Log::Error("Tutorial step skipping is not supported");
    // The chain may have been dropped while its step was showing.
    const auto chain = currentChain;
    // Ignores late results. A second click on a finished step, for example, finds the index
    // already moved on, so the chain does not advance twice.
    if (result != ShowTutorialResult::Success || !chain || chain->GetCurrentStep() != &step) return;

    DischargeAll();
    // The markers are discharged by now but the step remains current, so a later pass can offer it
    // again.
    if (!markersTracker->AreMet(step.additionalCompleteConditions, marker)) return;
    LogProgress("step '{0}' : {1}", step.id, result);
    // Listeners run before the state and the index change, and may cause the chain to be dropped.
    // The local `chain` keeps it alive, and the comparison with `currentChain` below notices the
    // change.
    OnStepCompleted.Raise(chain->config.id, step.id);
    chain->stepStates[chain->currentStepIndex].Set(TutorialStepState::Completed);
    ++chain->currentStepIndex;
    if (chain->StepsCompleted() && chain == currentChain) OnLastStepCompleted();
}

// A quest whose first task is the dummy type is advanced from here, and the chain closes when the
// quest reports completion. Any other quest has to be completed by play: if it already is, the
// chain closes now, otherwise it waits for OnQuestCompleted.
void ProgressTracker::OnLastStepCompleted() {
    const LinkToQuest& link = currentChain->config.quest;
    const auto quest = Services::BundlesManager().GetByLink<Quest>(link);
    const Quest::State state = profileQuests->GetQuestState(profileQuests->GetQuestData(link));
    if (quest && !quest->tasks.empty() && quest->tasks.front().type == config->tutorialQuestDummyTaskType) {
        if (state == Quest::State::Active) ProgressDummyTask(link, *quest);
    } else if (state == Quest::State::Completed || state == Quest::State::Finished) {
        CompleteChain(currentChain);
    }
}

// `hasReward` is read before the request, so the handler does not depend on `quest` still being
// there when the answer comes.
void ProgressTracker::ProgressDummyTask(const LinkToQuest& link, const Quest& quest) {
    profileQuests->ProgressDummyTask(link, 0).Done(this, [this, link, hasReward = quest.reward.HasValue()] {
        LogProgress("Dummy tutorial task for quest {0} - finished", link.LinkedObjectId());
        if (!hasReward) profileQuests->ClaimQuestReward(link);
    });
}

void ProgressTracker::Charge(const Step& step, ITutorialMarker& marker, bool showErrorIfNoTooltip) {
    // The marker keeps this callback and may outlive the tracker, hence the handle to self.
    const auto onClick = [self = Handle<ProgressTracker>(this), &step](ITutorialMarker& clicked) {
        if (self && clicked.AlreadyChargedFor(step.id)) self->CompleteStep(step, &clicked, ShowTutorialResult::Success);
    };
    marker.Charge(step.id, onClick, showErrorIfNoTooltip);
    chargedMarkers.emplace_back(&marker);
}

void ProgressTracker::DischargeAll() {
    // The list is emptied before it is walked, so a charge or discharge made from within Discharge
    // cannot disturb the loop.
    for (const Handle<ITutorialMarker>& marker : std::exchange(chargedMarkers, {})) {
        if (marker) marker->Discharge();
    }
}

}  // namespace Vorlen::UI
