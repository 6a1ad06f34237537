#include "ui/UI/AskWindow.h"
#include "ui/UI/CommonUI.h"
#include "ui/Windows/Common/TutorialIntro.h"

namespace Vorlen::UI {

IPromise<bool> CommonUI::ShowTutorialShowQuestion() {
    return ShowModalYesNo(Localized("#tutorial_show_question"));
}

IPromise<> CommonUI::ShowTutorialIntro() {
    return AskWindow(&TutorialIntro::Promise);
}

IPromise<ShowTutorialResult> CommonUI::ShowTutorialWindow(const TutorialConfig::Step&, ITutorialMarker*) {
    return Deferred<ShowTutorialResult>::Resolved(ShowTutorialResult::Ignore);
}

}  // namespace Vorlen::UI
