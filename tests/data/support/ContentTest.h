#pragma once

#include "core/support/ServicesTest.h"
#include "data/Bundles/BundlesManager.h"
#include "data/ConfigManager/ConfigManager.h"
#include "data/L10n/L10nManager.h"
#include "data/LocalCacheManager/LocalCacheManager.h"
#include "engine/device/support/TemporaryDevice.h"

namespace Vorlen::Testing {

/// Puts the packed bundles into the device's folder, as a finished download would.
void PlaceBundlesOnDevice();

/// The game's packed content on a new device: the built-in resources, and the four real services that read it, ready
/// and installed.
class ContentTest : private TemporaryDevice, public ServicesTest {
protected:
    ContentTest();

    /// A copy of a built-in template, such as "Services/AudioManager", that outlasts scene loads.
    template <class T>
    T& MakeFromResource(std::string_view path) {
        return *CloneResource(path).GetComponent<T>();
    }

    using TemporaryDevice::openedUrls;

    BundlesManager& bundles;
    ConfigManager& config;
    LocalCacheManager& localCache;
    L10nManager& l10n;

private:
    SceneObject& CloneResource(std::string_view path);
};

}  // namespace Vorlen::Testing
