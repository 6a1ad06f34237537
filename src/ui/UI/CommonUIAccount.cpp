/*
 * Shows the player's profile windows and sends a new name or avatar to the profile manager. The
 * name dialog outlives its answer: ShowNameRequest keeps the window in enterNameWindow, the caller
 * works with the name, and HideNameRequest closes it afterwards. The avatar window also stays up
 * while its change is sent, but its own handlers close it.
 */
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Promises/Deferred.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Helpers/Localized.h"
#include "ui/UI/CommonUI.h"
#include "ui/Windows/Account/EnterName.h"
#include "ui/Windows/Account/PlayerPersonalData.h"
#include "ui/Windows/Account/SelectAvatar.h"

namespace Vorlen::UI {

void CommonUI::ShowPlayerPersonalData() {
    Services::UIManager().StackingShow<PlayerPersonalData>();
}

IPromise<std::string> CommonUI::ShowNameRequest(const EnterNameInitData& initData) {
    const auto name = Deferred<std::string>::GetFromPool();
    const auto reject = [name](const Failure& failure) { name.Reject(failure); };
    const auto listen = [this, name, reject](EnterName* window) {
        // Stored before listening, so that HideNameRequest can find the window as soon as an
        // answer arrives.
        enterNameWindow = window;
        window->Promise().Done(this, [name](const std::string& entered) { name.Resolve(entered); }).Fail(this, reject);
    };
    Services::UIManager().StackingShow<EnterName>(initData).Done(this, listen).Fail(this, reject);
    return name;
}

void CommonUI::HideNameRequest() {
    // Nothing to hide before the first name window has been shown.
    if (enterNameWindow) enterNameWindow->StackingHide();
}

void CommonUI::ShowChangePlayerNameWindow() {
    const auto send = [this](const std::string& name) {
        // The dialog closes whether the change succeeds or fails. Always stands before Fail, so
        // the error message comes after the hiding has been asked for.
        Services::ProfileManager().SetPlayerName(name).Always(this, &CommonUI::HideNameRequest).Fail(this, [this] {
            ShowMessage("#change_player_name_failed_message_title", "#change_player_name_failed_message");
        });
    };
    const EnterNameInitData question{.defaultInput = Services::ProfileManager().PlayerInfo().Value().displayName,
                                     .header = Localized("#change_player_name_question"),
                                     .characterLimitMax = 15,
                                     .characterLimitMin = 3,
                                     .useNicknameValidation = true};
    // A request that fails never reaches send, so the dialog has to be closed here as well.
    ShowNameRequest(question).Done(this, send).Fail(this, &CommonUI::HideNameRequest);
}

void CommonUI::ShowChangePlayerAvatarWindow() {
    const SelectAvatarInitData question{.header = Localized("#change_player_avatar_question"),
                                        .selectedAvatar = Services::ProfileManager().PlayerInfo().Value().avatarId,
                                        .avatars = Services::ConfigManager().GameSettings()->player->playerAvatars};
    Services::UIManager().StackingShow<SelectAvatar>(question).Done(this, [this](SelectAvatar* window) {
        const auto send = [this, window](const std::string& id) {
            // The hiding is bound to the window and the error message to this facade, so the
            // message doesn't hang on the life of the window that is closing.
            Services::ProfileManager()
                .SetPlayerAvatar(id)
                .Always(window, &SelectAvatar::StackingHide)
                .Fail(this, [this] {
                    ShowMessage("#change_player_avatar_failed_message_title", "#change_player_avatar_failed_message");
                });
        };
        window->Promise().Done(this, send).Fail(window, &SelectAvatar::StackingHide);
    });
}

}  // namespace Vorlen::UI
