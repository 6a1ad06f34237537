#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

VORLEN_ENUM(BuildType, uint8_t, PlayableClient = 1, Validator = 2, BattleBot = 3);

struct BundlesSettings {
    std::string bundlesStorageUrl;
    bool appendBuildNumberToUrl = false;
    bool useStreamingAssetsFolder = false;

    void Describe(Fields& fields);
};

struct AnalyticsSettings {
    std::string tamrelUrl;
    std::string veskarUrl;

    void Describe(Fields& fields);
};

struct DeploySettings {
    uint64_t buildNumber = 0;
    std::string version;
    bool developmentBuild = false;
    BuildType buildType{};

    void Describe(Fields& fields);
};

/// Used only when the package is built.
struct AndroidBuildSettings {
    bool installApkAfterBuild = false;
    bool deletePreviousApk = false;
    bool buildAppBundle = false;

    void Describe(Fields& fields);
};

/// The built-in record that decides the program's role and where its content comes from.
struct BuildConfig {
    BundlesSettings bundles;
    AnalyticsSettings analytics;
    DeploySettings deploy;
    AndroidBuildSettings android;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
