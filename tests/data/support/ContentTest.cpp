/*
 * Builds the fixture that runs tests on real packed content. The constructor clones each service
 * from its template, installs them all, and then starts them in order of need: bundles first, then
 * the config that reads them, then the localisation.
 */
#include "data/support/ContentTest.h"

#include "data/Bundles/BundlesFolder.h"
#include "data/Bundles/BundlesHelper.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::Testing {

void PlaceBundlesOnDevice() {
    const BundlesFolder folder;
    for (const auto& file :
         std::filesystem::directory_iterator(ApplicationFolder() / BundlesHelper::PackagedFolderName)) {
        // Links avoid copying the bundles. A name that is already in the folder makes this throw.
        create_symlink(file.path(), folder.PathOf(file.path().filename().string()));
    }
}

ContentTest::ContentTest()
    : bundles(MakeFromResource<BundlesManager>("Services/BundlesManager")),
      config(MakeFromResource<ConfigManager>("Services/ConfigManager")),
      localCache(MakeFromResource<LocalCacheManager>("Services/LocalCacheManager")),
      l10n(MakeFromResource<L10nManager>("Services/L10nManager")) {
    services.Install<IBundlesManager>(bundles);
    services.Install<IConfigManager>(config);
    services.Install<ILocalCacheManager>(localCache);
    services.Install<IL10nManager>(l10n);

    PlaceBundlesOnDevice();
    bundles.Init(services.buildNumber, {.useStreamingAssetsFolder = true}, nullptr);
    EXPECT_TRUE(bundles.DownloadBundles().IsResolved());
    config.Init(bundles);
    l10n.Init(localCache);
    l10n.SetBundlesManager(bundles);
}

SceneObject& ContentTest::CloneResource(std::string_view path) {
    // The constructor's initialisers call this before its body runs, so the resources have to be
    // installed here.
    BuiltInResources::Install();
    const auto resource = Resources::Load<Template>(path);
    if (!resource) throw std::runtime_error(Format("There is no built-in template '{0}'", path));
    // The clone hangs under the root object, which is what carries it through scene loads.
    rootObject->KeepAcrossScenes();
    return *resource->Root().Clone(rootObject);
}

}  // namespace Vorlen::Testing
