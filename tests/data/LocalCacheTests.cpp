/*
 * Checks how the local cache keeps records as JSON files in the device's data folder, either one
 * file for a type or many named files in a folder for the type. The tests save and load a small
 * record, then damage, block or replace the files from outside. Failures come back as false,
 * nothing or a default record, together with a log line, and the previous file must survive a
 * failed save.
 */
#include "data/support/ContentTest.h"
#include "engine/base/Files.h"
#include "engine/base/support/FileSizeLimit.h"
#include "engine/device/support/NoRoomForFolders.h"

namespace Vorlen::Testing {
namespace {

// TypeName gives both the file name and the folder name, so changing it would lose sight of files
// already saved. A page of 0 in the tests means a default record, which is why the saved notes
// start at 1.
struct Note {
    static constexpr std::string_view TypeName = "Vorlen.Diary+Note";

    int32_t page = 0;

    void Describe(Fields& fields) { fields.Add("page", page); }
};

using LocalCacheTest = ContentTest;

TEST_F(LocalCacheTest, KeepsOnePrivateFileForAType) {
    const std::filesystem::path file = Device::DataFolder() / "Vorlen.Diary+Note.json";
    EXPECT_FALSE(localCache.FileExists<Note>());
    EXPECT_FALSE(localCache.TryLoad<Note>());

    EXPECT_TRUE(localCache.Save(Note{1}, false));
    // With false as the last argument an existing file is left alone and the call reports false.
    EXPECT_FALSE(localCache.Save(Note{2}, false));
    EXPECT_EQ(localCache.Load<Note>().page, 1);
    EXPECT_THAT(Files::Read(file), testing::MatchesRegex("\\{\n +\"page\": 1\n\\}\n?"));
    // 0600 lets only the owner read and write the file.
    EXPECT_EQ(status(file).permissions(), std::filesystem::perms(0600));

    // The old file is never cut short or removed: a new one takes its name.
    const std::filesystem::path old = Device::DataFolder() / "old";
    // The second name stays with the old data. If Save wrote into the existing file, both names
    // would read page 3.
    create_hard_link(file, old);
    EXPECT_TRUE(localCache.Save(Note{3}, true));
    EXPECT_EQ(localCache.Load<Note>().page, 3);
    EXPECT_EQ(FromJson<Note>(Json::Parse(Files::Read(old))).page, 1);

    // The three kinds of damage are an unclosed object, a value of the wrong type and an empty
    // file. FileExists does not look inside, so it still says true.
    for (const char* damaged : {"{\"page\": 3", "{\"page\": \"three\"}", ""}) {
        Files::Replace(file, damaged);
        EXPECT_TRUE(localCache.FileExists<Note>());
        EXPECT_EQ(localCache.Load<Note>().page, 0);
        EXPECT_EQ(log.Take("Vorlen.Diary+Note.json is damaged"), 1);
    }
}

TEST_F(LocalCacheTest, ASaveWithoutRoomIsLoggedAndKeepsTheOldFile) {
    EXPECT_TRUE(localCache.Save(Note{1}, false));
    // With no room the write fails at once; with 4 it can start but not finish, as the JSON of a
    // note is longer than that.
    for (const rlim_t room : {rlim_t{0}, rlim_t{4}}) {
        const FileSizeLimit limit(room);
        EXPECT_FALSE(localCache.Save(Note{2}, true));
        EXPECT_FALSE(localCache.SaveInTypedFolder(Note{2}, "a", true));
    }
    EXPECT_EQ(log.Take("Can't save Vorlen.Diary+Note.json: Cannot write"), 2);
    EXPECT_EQ(log.Take("Can't save a.json: Cannot write"), 2);
    EXPECT_EQ(localCache.Load<Note>().page, 1);
    // Neither failed save may leave a file that reads as Note{2}.
    EXPECT_EQ(localCache.LoadFromTypedFolder<Note>("a").page, 0);
}

TEST_F(LocalCacheTest, WithoutRoomForItsFoldersASaveIsLoggedAndALoadGivesNothing) {
    EXPECT_TRUE(localCache.Save(Note{1}, false));
    {
        const NoRoomForFolders full;
        EXPECT_FALSE(localCache.Save(Note{2}, true));
        EXPECT_FALSE(localCache.SaveInTypedFolder(Note{2}, "a", true));
        // The note was saved before, but without the data folder it can't be reached, so it counts
        // as absent.
        EXPECT_FALSE(localCache.FileExists<Note>());
        EXPECT_FALSE(localCache.TryLoad<Note>());
        EXPECT_EQ(localCache.LoadFromTypedFolder<Note>("a").page, 0);
        EXPECT_THAT(localCache.ListTypedFolder<Note>(), testing::IsEmpty());
        EXPECT_EQ(log.Take("Can't save Vorlen.Diary+Note.json: filesystem error: cannot create directories"), 1);
        EXPECT_EQ(log.Take("Can't save a.json: filesystem error: cannot create directories"), 1);
        // Several of the calls above need the folder, so only a minimum is expected.
        EXPECT_GE(log.Take("Can't make the data folder: filesystem error: cannot create directories"), 1);
    }
    // Once the block ends folders can be made again, and the first note is still there unchanged.
    EXPECT_EQ(localCache.Load<Note>().page, 1);
}

TEST_F(LocalCacheTest, AFileFarLongerThanAnyRecordIsSetAside) {
    const std::filesystem::path file = Device::DataFolder() / "Vorlen.Diary+Note.json";
    EXPECT_TRUE(localCache.Save(Note{1}, false));
    // 64 << 20 is 67,108,864 bytes; resize_file fills the added part with zeros.
    std::filesystem::resize_file(file, 64 << 20);
    EXPECT_FALSE(localCache.TryLoad<Note>());
    EXPECT_EQ(log.Take("Vorlen.Diary+Note.json was damaged, and is set aside"), 1);
    // This save may not overwrite, so its success shows that the long file no longer holds the
    // name.
    EXPECT_TRUE(localCache.Save(Note{2}, false));
    EXPECT_EQ(localCache.Load<Note>().page, 2);
}

TEST_F(LocalCacheTest, AFolderInAFilesPlaceIsSetAside) {
    const std::filesystem::path file = Device::DataFolder() / "Vorlen.Diary+Note.json";
    for (int time = 1; time <= 2; ++time) {
        // In the second round this removes the note saved by the first; in the first round there
        // is nothing to remove, which is no error.
        std::filesystem::remove(file);
        // The inner folder keeps the outer one from being empty, so a plain remove could not clear
        // the way.
        create_directories(file / "inside");
        EXPECT_FALSE(localCache.FileExists<Note>());
        EXPECT_FALSE(localCache.TryLoad<Note>());
        EXPECT_TRUE(localCache.Save(Note{time}, false));
        EXPECT_EQ(localCache.Load<Note>().page, time);
        EXPECT_EQ(log.Take("is set aside"), 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".damaged/inside"));
    // The second folder gets a numbered name, so the first one set aside is not lost.
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".damaged-2/inside"));
}

TEST_F(LocalCacheTest, KeepsNamedFilesInATypesFolder) {
    const std::filesystem::path folder = Device::DataFolder() / "Vorlen.Diary+Note";
    EXPECT_THAT(localCache.ListTypedFolder<Note>(), testing::IsEmpty());
    EXPECT_EQ(localCache.LoadFromTypedFolder<Note>("a").page, 0);
    // Nothing has been saved yet: listing and loading alone make the folder.
    EXPECT_TRUE(is_directory(folder));

    EXPECT_TRUE(localCache.SaveInTypedFolder(Note{1}, "a", false));
    EXPECT_FALSE(localCache.SaveInTypedFolder(Note{2}, "a", false));
    EXPECT_TRUE(localCache.SaveInTypedFolder(Note{3}, "../Humanity/warden", false));
    Files::Replace(folder / "notes.txt", "");

    // The name with slashes comes back exactly as given, and notes.txt is listed without its
    // extension, though it is not a .json file.
    EXPECT_THAT(localCache.ListTypedFolder<Note>(), testing::UnorderedElementsAre("a", "../Humanity/warden", "notes"));
    EXPECT_TRUE(localCache.FileExistsInTypedFolder<Note>("notes"));
    EXPECT_FALSE(localCache.FileExistsInTypedFolder<Note>("A"));
    EXPECT_EQ(localCache.LoadFromTypedFolder<Note>("../Humanity/warden").page, 3);
}

}  // namespace
}  // namespace Vorlen::Testing
