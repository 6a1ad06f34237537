/*
 * Keeps the download share twice, as last reported and as drawn, so that events and frames can run
 * at different rates.
 */
#pragma once

#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// The loading screen, with a bar while content is downloaded.
class Loading final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnUpdate() override;
    // The back key does nothing, so the player can't leave the loading screen with it.
    void HandleEscapeButton() override {}

    void ShowDownloadProgress(uint64_t downloaded, uint64_t total);

    Handle<Text> loadingDescription;
    Handle<Text> loadingBytesProgress;
    Handle<Progressbar> bundleDownloadProgressBar;
    Handle<TextL10nWrapper> earlyAccessLabel;
    Handle<TextL10nWrapper> buildVersionLabel;

    // From 0 to 1; the bar is hidden at 1.
    float bundleTargetDownloadProgress = 0;
    // Follows the target, and restarts at 0 when a hidden bar appears.
    float bundleCurrentDownloadProgress = 0;
};

}  // namespace Vorlen::UI
