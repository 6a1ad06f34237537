/*
 * Declares a settings window that is opened with a GameMode value and gathers sliders, tabs and
 * the account link button in one place. Its widgets are held through handles, while the quality
 * settings are held by value in the window itself, so that choices can wait there until it hides.
 * The escape button and a click on the cover both lead to the same private Close.
 */
#pragma once

#include "data/SharedData/QualityOptions.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/Slider.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/SectionTab.h"
#include "ui/Windows/Controls/TabSelector.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// The device's settings and the account's link. It opens from the pause menu, and closes back to it.
class OptionsWindow final : public BaseWindowWith<GameMode> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnHiding() override;
    // Overridden together with the cover click below, so whatever Close does on the way out
    // happens for both.
    void HandleEscapeButton() override { Close(); }
    void OnWindowCoverClick() override { Close(); }

    void SetUpSliders();
    void Close();
    void RefreshLinkState();
    void ShowLinkState(bool linked);
    void ToggleLink();
    void AskToRestartCampaign();

    Handle<TabSelector> tabSelector;
    std::vector<SectionTab> tabs;
    Handle<Button> closeButton;
    Handle<Button> resetCampaignButton;
    Handle<Slider> musicVolumeSlider;
    Handle<Slider> sfxVolumeSlider;
    Handle<Slider> qualitySlider;
    Handle<Slider> fpsSlider;
    Handle<SceneObject> extraOptionsContainer;
    Handle<Button> gdprButton;
    Handle<TextL10nWrapper> gdprButtonText;
    Handle<Button> buttonLinkAccount;
    Handle<SceneObject> buttonLinkAccountNotLinkedVisuals;
    Handle<SceneObject> buttonLinkAccountLinkedVisuals;
    Handle<TextL10nWrapper> earlyAccessLabel;
    Handle<TextL10nWrapper> buildVersionLabel;

    QualityOptions qualityOptions;  ///< Applied when the window hides.
};

}  // namespace Vorlen::UI
