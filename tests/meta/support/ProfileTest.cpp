/*
 * Builds the profile under test on a real cache, bus and configuration, with the server, bundles
 * and notifications faked.
 */
#include "meta/support/ProfileTest.h"

#include "core/NotificationBus/NotificationBus.h"
#include "data/ConfigManager/ConfigManager.h"
#include "data/LocalCacheManager/LocalCacheManager.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"

namespace Vorlen::Testing {

ProfileTest::ProfileTest()
    : localCache(AddService<ILocalCacheManager, LocalCacheManager>()),
      bus(AddService<INotificationBus, NotificationBus>()) {
    playerSettings->defaultRace = HomeRace;
    pvpSettings->seasonDurationSeconds = 86400;
}

void ProfileTest::Start() {
    if (profile) profile->GetObject().DestroyNow();
    // Order matters: the configuration reads the bundles, so the settings go in first, and the
    // profile takes both once they're ready.
    bundles.Put(settings);
    config.config = &AddService<IConfigManager, ConfigManager>();
    config.Init(bundles);
    profile = &AddService<IProfileManager, Meta::ProfileManager>();
    profile->Init(bundles, localCache, bus, server, config, notifications);
}

void ProfileTest::LogIn(uint64_t playerId, const std::function<void()>& pushProfile) {
    server.LogIn({"Ann", playerId, "session_00002", "fox"}, pushProfile);
}

void ProfileTest::DamageFile(std::string_view typeName) {
    // An opening brace and an unclosed string, so the file is no longer valid JSON.
    Files::Replace(Device::DataFolder() / Format("{0}.json", typeName), "{\"cut");
}

}  // namespace Vorlen::Testing
