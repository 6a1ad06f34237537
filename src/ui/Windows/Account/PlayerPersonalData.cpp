/*
 * Requests the player's personal data from the server on each showing, puts it on screen with the
 * licence and privacy addresses, and lets the player send an e-mail that asks for erasure. The
 * reply arrives in ShowData, which also derives a short signature from it. SendEraseRequest reads
 * that signature later, so the mail refers to the data last received.
 */
#include "ui/Windows/Account/PlayerPersonalData.h"

#include "core/Helpers/EmailSender.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/base/Digest.h"
#include "engine/canvas/Text/Markup.h"

namespace Vorlen::UI {

namespace {

// Turns the first 8 hex digits of the MD5 digest into a signed number. They make 32 bits, which
// unsigned long always holds, while a signed 32-bit parse would throw from 80000000 up. The cast
// then wraps: 0000000a gives 10 and ffffffff gives -1.
int32_t SignatureOf(std::string_view data) {
    constexpr size_t HexDigits = 2 * sizeof(int32_t);
    return static_cast<int32_t>(std::stoul(Digest::Md5(data).substr(0, HexDigits), nullptr, 16));
}

}  // namespace

VORLEN_WINDOW(PlayerPersonalData, .modes = {GameMode::Common}, .priority = true, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void PlayerPersonalData::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("headerText", headerText);
    fields.Required("personalDataText", personalDataText);
    fields.Required("sendEraseRequestButton", sendEraseRequestButton);
    fields.Required("sendEraseRequestButtonText", sendEraseRequestButtonText);
    fields.Required("closeButton", closeButton);
    fields.Required("closeButtonText", closeButtonText);
}

void PlayerPersonalData::OnLoad() {
    headerText->Localize("#player_personal_data_header");
    personalDataText->SetText(Localized("#player_personal_data_loading_label"));
    sendEraseRequestButton->OnClick.Add(this, &PlayerPersonalData::SendEraseRequest);
    sendEraseRequestButtonText->Localize("#player_personal_data_erase_button_text");
    closeButton->OnClick.Add(this, &PlayerPersonalData::StackingHide);
    closeButtonText->Localize("#player_personal_data_close_button_text");
}

void PlayerPersonalData::OnShowing() {
    Services::ServerAPIClient().GetPersonalData().Done(this, &PlayerPersonalData::ShowData);
}

void PlayerPersonalData::ShowData(const std::string& data) {
    const GameSettings& settings = *Services::ConfigManager().GameSettings();
    personalDataText->SetText(Localized("#player_personal_data_content", settings.licenseAgreementUrl,
                                        settings.privacyPolicyUrl, Markup::Literal(data)));
    // Taken from the data as received, not from the localized text, so the language does not
    // change it.
    eraseSignature = std::to_string(SignatureOf(data));
}

// Until ShowData has run, the signature in the mail's body is still the word "empty".
void PlayerPersonalData::SendEraseRequest() {
    const uint64_t playerId = Services::ProfileManager().PlayerInfo().Value().id;
    EmailSender::SendEmail(Services::ConfigManager().GameSettings()->playerPersonalDataEraseRequestSendTo,
                           Localized("#player_personal_data_erase_request_subject"),
                           Localized("#player_personal_data_erase_request_body", playerId, eraseSignature));
}

}  // namespace Vorlen::UI
