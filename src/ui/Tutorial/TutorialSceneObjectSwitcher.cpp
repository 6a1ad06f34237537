/*
 * Ties an object's active flag to the progress of one tutorial step. On creation the component
 * finds the step by chain and step id, subscribes to its changes and applies the state it has now.
 * Apply picks one of three flags for the state, and the first time the object turns active it also
 * spawns the template.
 */
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Switches its object on and off by the state of one step of the tutorial.
class TutorialSceneObjectSwitcher final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("chainId", chainId);
        fields.Required("stepId", stepId);
        fields.Add("templateToSpawn", templateToSpawn);
        fields.Add("activeBeforeStart", activeBeforeStart);
        fields.Add("activeDuringProgress", activeDuringProgress);
        fields.Add("activeAfterCompleted", activeAfterCompleted);
        fields.Add("requiredSceneObjectName", requiredSceneObjectName);
        fields.Add("sceneObjectToValidate", sceneObjectToValidate);
    }

private:
    void OnCreate() override {
        // The name check counts only when both fields are filled in. On a mismatch the object
        // keeps its present active state and is never subscribed.
        const bool validates = sceneObjectToValidate && !requiredSceneObjectName.empty();
        if (validates && sceneObjectToValidate->Name() != requiredSceneObjectName) return;

        auto* stepState = Services::TutorialController().GetStepState(chainId, stepId);
        if (!stepState) {
            Log::Error("chain '{0}' step '{1}' not found", chainId, stepId);
            return GetObject().SetActive(false);
        }
        stepState->OnValueChanged.Add(this, &TutorialSceneObjectSwitcher::Apply);
        // Covers the state the step is already in, without waiting for a change.
        Apply(stepState->Value());
    }

    void Apply(TutorialStepState state) {
        const bool active = state == TutorialStepState::NotStartedYet ? activeBeforeStart
                            : state == TutorialStepState::InProgress  ? activeDuringProgress
                                                                      : activeAfterCompleted;
        GetObject().SetActive(active);
        // The handle is emptied before cloning, so the template spawns at most once. With the
        // flags false, true, true, it spawns in progress and not again on completion.
        if (active && templateToSpawn) std::exchange(templateToSpawn, nullptr)->Clone(&GetObject());
    }

    std::string chainId;
    std::string stepId;
    Handle<SceneObject> templateToSpawn;
    bool activeBeforeStart = false;
    bool activeDuringProgress = false;
    bool activeAfterCompleted = false;
    std::string requiredSceneObjectName;
    Handle<SceneObject> sceneObjectToValidate;
};

VORLEN_COMPONENT(TutorialSceneObjectSwitcher);

}  // namespace Vorlen::UI
