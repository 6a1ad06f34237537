#pragma once

#include <gmock/gmock.h>

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/support/ServicesTest.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/support/FakeBundles.h"
#include "engine/device/support/TemporaryDevice.h"
#include "meta/ProfileManager/ProfileManager.h"
#include "meta/support/FakeMobileNotifications.h"
#include "meta/support/FakeProfileServer.h"

namespace Vorlen::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the units that are asked for, of the configuration that it stands for.
class CountingConfig final : public IConfigManager {
public:
    void Init(IBundlesManager& bundlesManager) override { config->Init(bundlesManager); }
    const std::shared_ptr<const Data::GameSettings>& GameSettings() override { return config->GameSettings(); }
    const std::shared_ptr<const Unit>& GetUnit(const LinkToUnit& linkToUnit) override {
        ++unitLookups;
        return config->GetUnit(linkToUnit);
    }
    const std::shared_ptr<const UnitGroup>& GetUnitGroup(const LinkToUnitGroup& linkToUnitGroup) override {
        return config->GetUnitGroup(linkToUnitGroup);
    }
    std::shared_ptr<const UnitLevels> GetUnitLevels(const LinkToUnit& linkToUnit) override {
        return config->GetUnitLevels(linkToUnit);
    }

    IConfigManager* config = nullptr;
    int unitLookups = 0;
};

/// The real profile over a fake server and made-up content. Set the content up, then call `Start`.
class ProfileTest : public TemporaryDevice, public ServicesTest {
protected:
    static inline const LinkToResource Gold{"gold"};
    static inline const LinkToRace HomeRace{"home"};

    ProfileTest();

    /// Makes a profile from what the device holds, in place of the last, as a start of the program does.
    void Start();
    void LogIn(
        uint64_t playerId = 1, const std::function<void()>& pushProfile = [] {});

    bool Badge(const std::string& key) { return bus.GetEvent(key).Value(); }
    /// Notes each raise of the event in `heard`, by this name.
    void Listen(auto& event, std::string name) {
        event.Add(this, [this, name] { heard.push_back(name); });
    }
    template <class Record>
    void Damage() {
        DamageFile(Record::TypeName);
    }

    const std::shared_ptr<GameSettingsPlayer> playerSettings = std::make_shared<GameSettingsPlayer>();
    const std::shared_ptr<GameSettingsPVP> pvpSettings = std::make_shared<GameSettingsPVP>();
    GameSettings settings{.player = playerSettings, .pvp = pvpSettings};

    FakeBundles bundles;
    /// What the profile reads its configuration through.
    CountingConfig config;
    FakeProfileServer server;
    FakeMobileNotifications notifications;
    ILocalCacheManager& localCache;
    INotificationBus& bus;
    Handle<Meta::ProfileManager> profile;
    std::vector<std::string> heard;

private:
    static void DamageFile(std::string_view typeName);
};

}  // namespace Vorlen::Testing
