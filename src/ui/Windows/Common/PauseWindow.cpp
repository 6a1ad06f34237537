/*
 * Turns the buttons of the pause menu into one Response for whoever opened it. Quitting or opening
 * the options is not done here; the window only reports the choice. The feedback button is the
 * exception: it starts an email and gives no answer.
 */
#include "ui/Windows/Common/PauseWindow.h"

#include "core/Helpers/EmailSender.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::UI {

VORLEN_WINDOW(PauseWindow, .modes = {GameMode::Common}, .visibility = TintedRaycastBlocker);

void PauseWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("messageText", messageText);
    fields.Required("quitButton", quitButton);
    fields.Required("quitButtonText", quitButtonText);
    fields.Required("backButtons", backButtons);
    fields.Required("optionsButton", optionsButton);
    fields.Required("feebackButton", feebackButton);
}

void PauseWindow::OnLoad() {
    const auto answerWith = [this](Button& button, Response response) {
        // The response is captured by value, because the parameter is gone by the time of a click.
        button.OnClick.Add(this, [this, response] { answer.Give(response); });
    };
    answerWith(*quitButton, Response::Quit);
    // Several buttons may mean Back, and the back key gives the same answer.
    for (const Handle<Button>& button : backButtons) answerWith(*button, Response::Back);
    answerWith(*optionsButton, Response::Options);
    feebackButton->OnClick.Add(this, &PauseWindow::WriteFeedback);
}

void PauseWindow::OnShowing() {
    messageText->SetText(initData);
    // The label depends on the mode at the time of showing: "#leave" in a battle, "#exit"
    // elsewhere.
    quitButtonText->Localize(Services::CurrentGameMode() == GameMode::Battle ? "#leave" : "#exit");
}

void PauseWindow::WriteFeedback() {
    // The subject is localized, but the body is fixed English with the player's id.
    EmailSender::SendEmail(Services::ConfigManager().GameSettings()->feedbackMailRecipient,
                           Localized("#feedback_mail_subject"),
                           Format("My PlayerID: {0}", Services::ProfileManager().PlayerInfo().Value().id));
}

}  // namespace Vorlen::UI
