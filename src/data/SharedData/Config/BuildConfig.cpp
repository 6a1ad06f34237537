/*
 * Lists the build settings by name for a Fields object, with BuildConfig as the root over four
 * groups. Each group has its own Describe, so a new setting is added to its group and only a new
 * group touches the root.
 */
#include "data/SharedData/Config/BuildConfig.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(BuildConfig);

void BundlesSettings::Describe(Fields& fields) {
    fields.Add("bundlesStorageUrl", bundlesStorageUrl);
    fields.Add("appendBuildNumberToUrl", appendBuildNumberToUrl);
    fields.Add("useStreamingAssetsFolder", useStreamingAssetsFolder);
}

void AnalyticsSettings::Describe(Fields& fields) {
    fields.Add("tamrelUrl", tamrelUrl);
    fields.Add("veskarUrl", veskarUrl);
}

void DeploySettings::Describe(Fields& fields) {
    fields.Add("buildNumber", buildNumber);
    fields.Add("version", version);
    fields.Add("developmentBuild", developmentBuild);
    // Left unset it is 0, which is none of the named types, since they start at 1.
    fields.Add("buildType", buildType);
}

void AndroidBuildSettings::Describe(Fields& fields) {
    fields.Add("installApkAfterBuild", installApkAfterBuild);
    fields.Add("deletePreviousApk", deletePreviousApk);
    fields.Add("buildAppBundle", buildAppBundle);
}

void BuildConfig::Describe(Fields& fields) {
    fields.Add("bundles", bundles);
    fields.Add("analytics", analytics);
    fields.Add("deploy", deploy);
    fields.Add("android", android);
}

}  // namespace Vorlen::inline Data
