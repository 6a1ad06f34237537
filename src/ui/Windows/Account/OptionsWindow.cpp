/*
 * Shows the player's settings and applies them in two ways. The volume sliders act on the audio
 * manager at once, while quality and FPS changes gather in qualityOptions and are handed over by
 * OnHiding. The account button follows the link state from the social manager, and can't be
 * pressed while that is being asked for or changed. OnLoad sets up the controls for the life of
 * the window, and OnShowing resets what depends on the visit.
 */
#include "ui/Windows/Account/OptionsWindow.h"

#include "core/Interfaces/IAudioManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildConfig.h"

namespace Vorlen::UI {

VORLEN_WINDOW(OptionsWindow, .modes = {GameMode::Common}, .priority = true, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void OptionsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("tabSelector", tabSelector);
    fields.Required("tabs", tabs);
    fields.Required("closeButton", closeButton);
    fields.Required("resetCampaignButton", resetCampaignButton);
    fields.Required("musicVolumeSlider", musicVolumeSlider);
    fields.Required("sfxVolumeSlider", sfxVolumeSlider);
    fields.Required("qualitySlider", qualitySlider);
    fields.Required("fpsSlider", fpsSlider);
    fields.Add("extraOptionsContainer", extraOptionsContainer);
    fields.Required("gdprButton", gdprButton);
    fields.Required("gdprButtonText", gdprButtonText);
    fields.Required("buttonLinkAccount", buttonLinkAccount);
    fields.Required("buttonLinkAccountNotLinkedVisuals", buttonLinkAccountNotLinkedVisuals);
    fields.Required("buttonLinkAccountLinkedVisuals", buttonLinkAccountLinkedVisuals);
    fields.Required("earlyAccessLabel", earlyAccessLabel);
    fields.Required("buildVersionLabel", buildVersionLabel);
}

void OptionsWindow::OnLoad() {
    tabSelector->Init(0, ShareTabs(tabs));
    closeButton->OnClick.Add(this, &OptionsWindow::Close);
    resetCampaignButton->OnClick.Add(this, &OptionsWindow::AskToRestartCampaign);
    gdprButton->OnClick.Add(this, [] { Services::CommonUI().ShowPlayerPersonalData(); });
    gdprButtonText->Localize("#gdpr_button_text");

    // The state isn't known yet, so the button shows the linked look but can't be pressed until
    // RefreshLinkState gets an answer.
    buttonLinkAccount->SetInteractable(false);
    ShowLinkState(true);
    buttonLinkAccount->OnClick.Add(this, &OptionsWindow::ToggleLink);
    RefreshLinkState();

    SetUpSliders();
    if (extraOptionsContainer) extraOptionsContainer->SetActive(false);
    earlyAccessLabel->Localize("#loading_window_early_access");
    buildVersionLabel->Localize("#loading_window_build_version", Services::BuildConfig().deploy.version,
                                Services::BuildNumber());
}

void OptionsWindow::SetUpSliders() {
    // The values are set before the handlers are added, so filling the sliders doesn't write the
    // same volumes back.
    musicVolumeSlider->SetValue(Services::AudioManager().MusicVolume());
    sfxVolumeSlider->SetValue(Services::AudioManager().SfxVolume());
    musicVolumeSlider->OnValueChanged.Add(this, [](float volume) { Services::AudioManager().SetMusicVolume(volume); });
    sfxVolumeSlider->OnValueChanged.Add(this, [](float volume) { Services::AudioManager().SetSfxVolume(volume); });

    // The first login wipes the stored options, while the default ones stay in force.
    qualityOptions = Services::LocalCacheManager().TryLoad<QualityOptions>().value_or(QualityOptions::Default());
    qualitySlider->SetValue(static_cast<float>(qualityOptions.qualitylevel));
    fpsSlider->SetValue(static_cast<float>(qualityOptions.FPSlevel));
    // Only the copy in qualityOptions changes here. The cast drops the fraction, so 1.9 gives
    // level 1.
    qualitySlider->OnValueChanged.Add(
        this, [this](float level) { qualityOptions.qualitylevel = static_cast<int32_t>(level); });
    fpsSlider->OnValueChanged.Add(this, [this](float level) { qualityOptions.FPSlevel = static_cast<int32_t>(level); });
}

void OptionsWindow::OnShowing() {
    // initData is the game mode the window was opened with, and the button shows in Meta alone.
    resetCampaignButton->GetObject().SetActive(initData == GameMode::Meta);
    // The window can be shown again after hiding, so the first tab has to be picked anew.
    tabSelector->SelectedTab().Set(0);
}

void OptionsWindow::OnHiding() {
    // Passes on the options each time the window hides, changed or not.
    Services::SetQualityOptions(qualityOptions);
}

void OptionsWindow::Close() {
    // The pause window is added first, so it is already on the stack when hiding this one
    // refreshes what is seen.
    Services::CommonUI().AddPauseWindowToStack();
    StackingHide();
}

void OptionsWindow::RefreshLinkState() {
    Services::SocialManager().GetCurrentLinkState().Done(this, [this](bool linked) {
        ShowLinkState(linked);
        buttonLinkAccount->SetInteractable(true);
    });
}

void OptionsWindow::ShowLinkState(bool linked) {
    buttonLinkAccountNotLinkedVisuals->SetActive(!linked);
    buttonLinkAccountLinkedVisuals->SetActive(linked);
}

void OptionsWindow::ToggleLink() {
    // Acts on the state as just asked for, not on what the button shows: linked leads to turning
    // off, not linked to turning on.
    const auto turnOver = [this](bool linked) {
        ISocialManager& social = Services::SocialManager();
        const IPromise<> change = linked ? social.TryToTurnLinkOff(Services::RestartApplication)
                                         : social.TryToTurnLinkOn(Services::RestartApplication);
        // Runs after failure as well as success, so the state is asked for again and the button
        // can come back.
        change.Always(this, &OptionsWindow::RefreshLinkState);
    };
    // Blocks a second press while the change is under way.
    buttonLinkAccount->SetInteractable(false);
    Services::SocialManager().GetCurrentLinkState().Done(this, turnOver).Fail(this, [this](const Failure& failure) {
        Log::Error(failure.Message());
        RefreshLinkState();
    });
}

void OptionsWindow::AskToRestartCampaign() {
    Services::MetaUI().ShowCampaignRestartConfirm().Done(this, [](bool confirmed) {
        if (confirmed) Log::Warning("Campaign restart is not supported");
    });
}

}  // namespace Vorlen::UI
