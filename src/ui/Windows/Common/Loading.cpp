/*
 * Shows fixed texts and the progress of a bundle download. Download events set the byte counter
 * and a target share, and OnUpdate moves the drawn share towards that target, so the bar glides
 * between events instead of jumping. Whether the bar object is active is the shared switch:
 * ShowDownloadProgress sets it, and OnUpdate does nothing while it is off.
 */
#include "ui/Windows/Common/Loading.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Config/BuildConfig.h"

namespace Vorlen::UI {

VORLEN_WINDOW(Loading, .modes = {GameMode::Common}, .background = LoadingScreen,
              .visibility = TransparentRaycastBlocker);

namespace {

constexpr float CatchUpRate = 5;  ///< Per second.

}  // namespace

void Loading::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("loadingDescription", loadingDescription);
    fields.Required("loadingBytesProgress", loadingBytesProgress);
    fields.Required("bundleDownloadProgressBar", bundleDownloadProgressBar);
    fields.Required("earlyAccessLabel", earlyAccessLabel);
    fields.Required("buildVersionLabel", buildVersionLabel);
}

void Loading::OnLoad() {
    loadingDescription->SetText(Localized("#loading_window_description"));
    earlyAccessLabel->Localize("#loading_window_early_access");
    buildVersionLabel->Localize("#loading_window_build_version", Services::BuildConfig().deploy.version,
                                Services::BuildNumber());
}

void Loading::OnShowing() {
    // Stays hidden until an event reports an unfinished download.
    bundleDownloadProgressBar->GetObject().SetActive(false);
    whileShown += Services::BundlesManager().OnDownloadProgressChanged.Add(this, &Loading::ShowDownloadProgress);
}

void Loading::ShowDownloadProgress(uint64_t downloaded, uint64_t total) {
    loadingBytesProgress->SetText(FormatUtil::ToFileSize(downloaded) + "/" + FormatUtil::ToFileSize(total));
    // 30 of 120 bytes gives 0.25. A total of 0 counts as finished, which also avoids a division by
    // zero.
    bundleTargetDownloadProgress = total > 0 ? static_cast<float>(downloaded) / static_cast<float>(total) : 1;

    SceneObject& bar = bundleDownloadProgressBar->GetObject();
    // Has to come before SetActive, since only a bar that was hidden starts again from 0.
    if (!bar.ActiveSelf()) bundleCurrentDownloadProgress = 0;
    bar.SetActive(bundleTargetDownloadProgress < 1);
}

void Loading::OnUpdate() {
    if (!bundleDownloadProgressBar->GetObject().ActiveSelf()) return;
    // A frame of 0.02 s closes 0.02 * 5 = 0.1 of the gap: with a target of 0.5, a drawn 0 becomes
    // 0.05.
    bundleCurrentDownloadProgress = Lerp(bundleCurrentDownloadProgress, bundleTargetDownloadProgress,
                                         static_cast<float>(Time::UnscaledDelta()) * CatchUpRate);
    bundleDownloadProgressBar->SetValue01(bundleCurrentDownloadProgress);
}

}  // namespace Vorlen::UI
