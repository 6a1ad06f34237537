/*
 * Checks what a device keeps between runs, its id and its preferences, and how it recovers when
 * the files are damaged. Most tests start a TemporaryDevice, spoil files below the XDG folders by
 * hand, and then ask Device or Preferences again. They expect three things of a recovery: a usable
 * answer, the damaged file kept under a name ending in ".damaged", and a log line for it.
 * LogCatcher counts those lines, so a changed message or an extra one breaks a test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/device/Preferences.h"
#include "engine/device/support/NoRoomForFolders.h"
#include "engine/device/support/TemporaryDevice.h"

namespace Vorlen::Testing {
namespace {

namespace fs = std::filesystem;

// The id lives under the config folder, so wiping the data folder must leave it alone. The inner
// block ends the first device before the second begins, which gives the second nothing to inherit.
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

TEST(Device, OneDamagedCopyOfTheIdIsMendedFromTheOther) {
    // The order matters: the last entry, plain removal, is the one that leaves nothing to set
    // aside, and the log count below relies on its place. The damages before it cover an empty
    // file, a short one, foreign text, bad bytes at full length, a folder that isn't empty, and a
    // whole id followed by a long run of null bytes.
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { Files::Replace(file, ""); },
        [](const fs::path& file) { Files::Replace(file, Files::Read(file).substr(0, 20)); },
        [](const fs::path& file) { Files::Replace(file, "not an id at all, but a line of text\n"); },
        [](const fs::path& file) { Files::Replace(file, "\xff\xfe" + Files::Read(file).substr(2)); },
        [](const fs::path& file) { fs::remove(file), fs::create_directories(file / "inside"); },
        [](const fs::path& file) { fs::resize_file(file, 1 << 20); },
        [](const fs::path& file) { fs::remove(file); },
    };
    for (const char* name : {"device-id", "device-id.copy"}) {
        for (size_t kind = 0; kind < std::size(damages); ++kind) {
            SCOPED_TRACE(Format("{0}, damage {1}", name, kind));
            const TemporaryDevice device;
            LogCatcher log;
            // The first call writes both copies. The later call has to go back to the files, or
            // the damage done in between would go unseen.
            const std::string id = Device::UniqueId();
            const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "vorlen";
            damages[kind](folder / name);

            EXPECT_EQ(Device::UniqueId(), id);
            for (const char* copy : {"device-id", "device-id.copy"}) EXPECT_EQ(Files::Read(folder / copy), id + "\n");
            // With seven damages, kinds 0 to 5 expect one line and kind 6, the removal, expects
            // none.
            EXPECT_EQ(log.Take("set aside"), kind + 1 < std::size(damages) ? 1 : 0);
        }
    }
}

// When both copies are well formed but differ, "device-id" wins whichever of the two was
// rewritten. The loser's id is kept beside the copy, so neither is lost.
TEST(Device, CopiesThatNameTwoIdsKeepBoth) {
    for (const char* rewritten : {"device-id", "device-id.copy"}) {
        SCOPED_TRACE(rewritten);
        const TemporaryDevice device;
        LogCatcher log;
        const std::string id = Device::UniqueId();
        const std::string other(32, 'a');
        const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "vorlen";
        Files::Replace(folder / rewritten, other + "\n");

        // The string_view makes this compare the characters; two plain char pointers would compare
        // addresses.
        const std::string used = rewritten == std::string_view("device-id") ? other : id;
        EXPECT_EQ(Device::UniqueId(), used);
        for (const char* copy : {"device-id", "device-id.copy"}) EXPECT_EQ(Files::Read(folder / copy), used + "\n");
        // The copy is the one set aside in both rounds: it holds the old id when "device-id" was
        // rewritten, and the run of 'a' when the copy itself was.
        EXPECT_EQ(Files::Read(folder / "device-id.copy.damaged"), (used == id ? other : id) + "\n");
        EXPECT_EQ(log.Take("copies of the device id differ"), 1);
        EXPECT_EQ(log.Take("set aside"), 1);
        EXPECT_EQ(Device::UniqueId(), used);
    }
}

TEST(Device, ANewIdIsMadeOnlyWhenBothCopiesAreDamaged) {
    const TemporaryDevice device;
    LogCatcher log;
    const std::string id = Device::UniqueId();
    const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "vorlen";
    for (const char* copy : {"device-id", "device-id.copy"}) Files::Replace(folder / copy, "cut");

    EXPECT_THAT(Device::UniqueId(), testing::AllOf(testing::Ne(id), testing::MatchesRegex("[0-9a-f]{32}")));
    EXPECT_EQ(log.Take("set aside"), 2);
    EXPECT_EQ(Files::Read(folder / "device-id.damaged"), "cut");
}

TEST(Device, AFileWhereItsFoldersBelongIsSetAside) {
    const TemporaryDevice device;
    LogCatcher log;
    const fs::path folders[] = {fs::path(std::getenv("XDG_DATA_HOME")) / "vorlen",
                                fs::path(std::getenv("XDG_CONFIG_HOME")) / "vorlen"};
    // Plain files now stand where the two folders would go, so making either folder fails until
    // its file is moved away.
    for (const fs::path& folder : folders) Files::Replace(folder, "not a folder");

    EXPECT_EQ(Device::DataFolder(), folders[0]);
    EXPECT_TRUE(fs::is_directory(folders[0]));
    const std::string id = Device::UniqueId();
    EXPECT_EQ(Device::UniqueId(), id);
    for (const fs::path& folder : folders) EXPECT_EQ(Files::Read(folder.string() + ".damaged"), "not a folder");
    EXPECT_EQ(log.Take("vorlen was damaged, and is set aside as vorlen.damaged"), 2);
}

TEST(Device, WithoutRoomForItsFoldersTheDeviceServesTheRun) {
    const TemporaryDevice device;
    LogCatcher log;
    log.Allow("The device id is not kept");
    // Declared after the device, and so destroyed before it.
    const NoRoomForFolders full;
    const fs::path folder = Device::DataFolder();
    EXPECT_EQ(folder, fs::path(std::getenv("XDG_DATA_HOME")) / "vorlen");
    EXPECT_EQ(log.Take("Can't make the data folder: filesystem error: cannot create directories"), 1);

    const std::string id = Device::UniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // No file could be kept, so the id has to hold steady for the run without one.
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(log.Take("The device id is not kept: filesystem error: cannot create directories"), 4);
}

TEST(Device, LanguageFollowsTheLocale) {
    using enum SystemLanguage;
    // Pins the number, so that a language added or moved ahead of English breaks the build instead
    // of shifting the values unnoticed.
    static_assert(static_cast<int>(English) == 10);
    // Region and encoding don't count, and the language code must match whole: "fil" is not to be
    // taken for "fi", Finnish.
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
    // An empty value is still a value; only a missing key gives nullopt, as after DeleteAll.
    EXPECT_EQ(Preferences::Get("other"), "");

    Preferences::DeleteAll();
    EXPECT_EQ(Preferences::Get("other"), std::nullopt);
}

TEST(Preferences, ADamagedFileIsSetAsideWhole) {
    // The raw strings end in turn with an unclosed quote, a key without quotes before its value,
    // and a key without a value. Each begins with a sound pair for "a", which must not be read on
    // its own.
    for (const std::string damaged : {R"("a" "1" "b" "2)", R"("a" "1" b "2")", R"("a" "1" "b")"}) {
        SCOPED_TRACE(damaged);
        const TemporaryDevice device;
        LogCatcher log;
        const fs::path file = Device::DataFolder() / "preferences.txt";
        Files::Replace(file, damaged);

        EXPECT_EQ(Preferences::Get("a"), std::nullopt);
        EXPECT_EQ(log.Take("preferences.txt was damaged, and is set aside"), 1);
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
        Preferences::Set("b", "3");
        EXPECT_EQ(Preferences::Get("b"), "3");
        EXPECT_EQ(log.Take("set aside"), 0);
    }
}

TEST(Preferences, AFolderInTheFilesPlaceIsSetAside) {
    const TemporaryDevice device;
    LogCatcher log;
    const fs::path file = Device::DataFolder() / "preferences.txt";
    fs::create_directories(file / "inside");
    Preferences::DeleteAll();
    EXPECT_TRUE(fs::is_directory(file.string() + ".damaged/inside"));

    // The path is free again after DeleteAll. This second folder has to be set aside although the
    // first still occupies the ".damaged" name.
    fs::create_directory(file);
    EXPECT_EQ(Preferences::Get("a"), std::nullopt);
    Preferences::Set("a", "1");
    EXPECT_EQ(Preferences::Get("a"), "1");
    EXPECT_EQ(log.Take("is set aside"), 2);
}

}  // namespace
}  // namespace Vorlen::Testing
