#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/device/Preferences.h"
#include "engine/device/support/TemporaryDevice.h"

namespace Vorlen::Testing {
namespace {

namespace fs = std::filesystem;

TEST(Device, IdIsPrivateOutlastsAWipeAndDiffersBetweenDevices) {
    std::string first;
    {
        const TemporaryDevice device;
        first = Device::UniqueId();
        fs::remove_all(Device::DataFolder());
        EXPECT_EQ(Device::UniqueId(), first);
        EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_EQ(fs::status(fs::path(std::getenv("XDG_CONFIG_HOME")) / "vorlen/device-id").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    const TemporaryDevice another;
    EXPECT_NE(Device::UniqueId(), first);
}

TEST(Device, LanguageFollowsTheLocale) {
    using enum SystemLanguage;
    static_assert(static_cast<int>(English) == 10);
    for (const auto& [locale, language] :
         {std::pair{"de_AT.UTF-8", German}, {"sv", Swedish}, {"fil_PH", Unknown}, {"C.UTF-8", English}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Device::Language(), language) << locale;
    }
}

TEST(Preferences, KeepAnyTextUntilDeleted) {
    const TemporaryDevice device;
    Preferences::Set("a key", "old");
    Preferences::Set("other", "");
    Preferences::Set("a key", "two\n\"lines\" \\");
    EXPECT_EQ(Preferences::Get("a key"), "two\n\"lines\" \\");
    EXPECT_EQ(Preferences::Get("other"), "");

    Preferences::DeleteAll();
    EXPECT_EQ(Preferences::Get("other"), std::nullopt);
}

}  // namespace
}  // namespace Vorlen::Testing
