/*
 * Ties the confirm button to the agreement toggle and stores the consent when it is pressed. Both
 * start switched off on load, so an answer needs the toggle first and then the button.
 */
#include "ui/Windows/Common/TermsOfService.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/DeviceState.h"

namespace Vorlen::UI {

VORLEN_WINDOW(TermsOfService, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void TermsOfService::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("headerText", headerText);
    fields.Required("licenseAgreementToggle", licenseAgreementToggle);
    fields.Required("okButton", okButton);
    fields.Required("textField", textField);
}

void TermsOfService::OnLoad() {
    const auto& settings = *Services::ConfigManager().GameSettings();
    headerText->Localize("#termsofservice_header");
    // The localized text takes the two URLs as parameters, in this order.
    textField->Localize("#termsofservice_maintext", settings.licenseAgreementUrl, settings.privacyPolicyUrl);
    licenseAgreementToggle->SetIsOn(false);
    // Works both ways: taking the agreement back disables the button again.
    licenseAgreementToggle->OnValueChanged.Add(this, [this](bool agreed) { okButton->SetInteractable(agreed); });
    okButton->SetInteractable(false);
    okButton->OnClick.Add(this, &TermsOfService::Accept);
}

void TermsOfService::Accept() {
    // Saved before the answer, so that code waiting on the promise runs after the consent has been
    // handed to the cache.
    Services::LocalCacheManager().Save(TermsOfServiceState{.userAgreed = true}, true);
    answer.Give();
}

}  // namespace Vorlen::UI
