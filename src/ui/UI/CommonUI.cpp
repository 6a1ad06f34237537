/*
 * Opens the screens that the game modes share. Most openers localize their texts and leave the
 * rest to AskWindow, which closes the window after the answer and passes it on. Plain yes/no
 * questions end in ShowModalYesNo, which expects finished text, so keys are localized before they
 * get there. The connection error is shown and hidden through the UI manager instead, and the
 * loading screen raises an event at each end.
 */
#include "ui/UI/CommonUI.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "engine/canvas/Text/Markup.h"
#include "ui/UI/AskWindow.h"
#include "ui/Windows/Common/Loading.h"
#include "ui/Windows/Common/Message.h"
#include "ui/Windows/Common/ModalYesNo.h"
#include "ui/Windows/Common/TermsOfService.h"
#include "ui/Windows/Common/UpdateRequiredMessage.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(CommonUI);

namespace {

std::string AccountTypeText(AccountType type) {
    switch (type) {
        case AccountType::Google:
            return Localized("#account_type_google");
        case AccountType::Apple:
            return Localized("#account_type_apple");
        case AccountType::Facebook:
            return Localized("#account_type_facebook");
    }
    // An unknown type gives an empty name, and the question that uses it is still shown.
    Log::Warning("Unknown account type {0}", type);
    return {};
}

}  // namespace

IPromise<> CommonUI::ShowLoadingScreen() {
    OnLoadingStarted.Raise();
    return Services::UIManager().ClearStack().StackingShow<Loading>();
}

void CommonUI::HideLoadingScreen() {
    if (auto* loading = Services::UIManager().WarmUp<Loading>()) loading->StackingHide();
    // Raised even when there is no loading window to hide, and without waiting for the hiding to
    // finish.
    OnLoadingFinished.Raise();
}

IPromise<> CommonUI::ShowTermsOfService() {
    // Raised only for a successful answer. If the window is hidden without one, the promise stays
    // pending and the event is not raised.
    return AskWindow(&TermsOfService::UserResponsePromise).Done(this, [] { OnTermsOfServiceAccepted.Raise(); });
}

IPromise<bool> CommonUI::ShowRetryConnectionQuestion(bool canCancel, const std::string& headerkey) {
    const IPromise<bool> retry = Services::UIManager().ShowErrorMessage(
        ErrorType::Disconnect, Localized(headerkey), Localized("#retry"), Localized("#connecting_to_server"),
        canCancel ? Localized("#fort_hud_cancel") : "");
    OnRetryConnectionQuestionShown.Raise();
    return retry;
}

void CommonUI::HideConnectionErrorMessage() {
    // Has to name the same error type that ShowRetryConnectionQuestion shows, or that message
    // would stay up.
    Services::UIManager().HideErrorMessage(ErrorType::Disconnect);
}

IPromise<> CommonUI::ShowUpdateRequiredMessage() {
    const auto closed = Deferred<>::GetFromPool();
    Services::UIManager()
        .StackingShow<UpdateRequiredMessage>()
        .Done(this,
              [closed](UpdateRequiredMessage* window) {
                  // A failed answer also counts as closed; only a failure to show the window
                  // rejects. The promise resolves after the hiding has ended, and that last step
                  // is bound to the process, so it doesn't depend on the window's life.
                  window->UserResponsePromise().Always(window, [=] {
                      window->StackingHide().Always(Object::Process(), [closed] { closed.Resolve(); });
                  });
              })
        .Fail(this, [closed](const Failure& failure) { closed.Reject(failure); });
    return closed;
}

IPromise<> CommonUI::ShowForceReloadGameMessage(const std::string& reasonKey, const std::string& headerKey) {
    // The arguments swap places here: this method takes the reason first, ShowMessage the header.
    return ShowMessage(headerKey, reasonKey);
}

IPromise<> CommonUI::ShowMessage(const std::string& headerKey, const std::string& messageKey) {
    return AskWindow(&Message::Promise, Message::InitData{Localized(messageKey), Localized(headerKey)});
}

IPromise<> CommonUI::ShowLinkNotOpened(const std::string& address) {
    // The address is inserted as literal text, so characters in it are not read as markup.
    return AskWindow(&Message::Promise, Message::InitData{Localized("#link_not_opened", Markup::Literal(address)),
                                                          Localized("#link_not_opened_header")});
}

IPromise<bool> CommonUI::ShowModalYesNo(const std::string& messageText, const std::string& customCancelTitle) {
    return AskWindow(&ModalYesNo::UserResponsePromise, ModalYesNo::InitData{messageText, customCancelTitle});
}

IPromise<bool> CommonUI::ShowQuestion(const std::string& message, const std::string& customCancelButton) {
    return ShowModalYesNo(message, customCancelButton);
}

IPromise<bool> CommonUI::ShowLargeDownloadConfirmation(uint64_t totalBytes) {
    return ShowModalYesNo(Localized("#allow_download_over_mobile_data", FormatUtil::ToFileSize(totalBytes)),
                          Localized("#exit"));
}

IPromise<bool> CommonUI::ShowEnterAnotherAccountQuestion(AccountType accountType, const std::string& accountName,
                                                         uint32_t accountLvl) {
    // The account name is free text and goes in as a literal, for the same reason as the address
    // above.
    return ShowModalYesNo(
        Localized("#enter_another_account", AccountTypeText(accountType), Markup::Literal(accountName), accountLvl));
}

IPromise<bool> CommonUI::ShowBuyConfirmWindow(const Cost& cost) {
    return ShowModalYesNo(Localized("#buy_confirm_window", cost.value));
}

}  // namespace Vorlen::UI
