/*
 * Clears the preferences, then deletes the data folder's entries except the bundles.
 */
#include "app/Root/DeviceWipe.h"

#include "data/Bundles/BundlesFolder.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

namespace Vorlen::App {

void ClearPlayerPreferencesAndCache() {
    Preferences::DeleteAll();

    constexpr std::string_view kept = BundlesFolder::cacheBundlesFolder;
    std::error_code ignored;
    const std::filesystem::directory_iterator listing(Device::DataFolder(), ignored);
    // Listed in full first, as deleting during the walk could upset it.
    for (const auto& entry : std::vector(begin(listing), end(listing))) {
        const std::string name = entry.path().filename();
        // For a kept name F, folder F and file F.json stay, while folder F2 goes.
        const bool stays = entry.is_directory(ignored) ? name == kept : name.find(kept) != name.npos;
        if (!stays) remove_all(entry.path(), ignored);
    }
}

}  // namespace Vorlen::App
