/*
 * Opens the tutorial's question, its intro and the windows of its steps. The first two rely on
 * AskWindow, which also closes them after the answer, while ShowTutorialWindow links its promises
 * itself and leaves the window open.
 */
#include "ui/UI/AskWindow.h"
#include "ui/UI/CommonUI.h"
#include "ui/Windows/Common/TutorialIntro.h"
#include "ui/Windows/Tutorial/Tutorial.h"

namespace Vorlen::UI {

IPromise<bool> CommonUI::ShowTutorialShowQuestion() {
    return ShowModalYesNo(Localized("#tutorial_show_question"));
}

IPromise<> CommonUI::ShowTutorialIntro() {
    return AskWindow(&TutorialIntro::Promise);
}

IPromise<ShowTutorialResult> CommonUI::ShowTutorialWindow(const TutorialConfig::Step& stepConfig,
                                                          ITutorialMarker* marker) {
    const auto result = Deferred<ShowTutorialResult>::GetFromPool();
    const auto reject = [result](const Failure& failure) { result.Reject(failure); };
    // The step is owed an answer even if this facade goes with its game mode.
    Object* const owner = Object::Process();
    // Showing the window and playing the step can each fail, and either failure rejects the one
    // promise; only the answer from ShowStep resolves it.
    Services::UIManager()
        .StackingShow<Tutorial>(Tutorial::InitData{stepConfig, marker})
        .Done(owner,
              [=](Tutorial* window) {
                  window->ShowStep()
                      .Done(owner, [result](ShowTutorialResult answer) { result.Resolve(answer); })
                      .Fail(owner, reject);
              })
        .Fail(owner, reject);
    return result;
}

}  // namespace Vorlen::UI
