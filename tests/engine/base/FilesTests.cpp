/*
 * Runs the file functions on real files in temporary folders. Read throws a std::system_error on
 * failure, and Replace makes the folders it needs. ReadIfSound returns nothing for a damaged file,
 * moves it to a name ending in ".damaged" and logs that. The tests cover odd kinds of file, size
 * bounds and what is left on the disk; a short check of MD5 ends them.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <future>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/base/support/TemporaryFolder.h"

namespace Vorlen::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Files, ReplaceMakesFoldersAndKeepsEveryByte) {
    const TemporaryFolder folder;
    const fs::path path = folder / "a/b/file";
    // Zero bytes, a line end and a byte that is not valid UTF-8 would show any handling as text.
    const std::string bytes = std::string(200'000, '\0') + "\r\n\xff";

    Files::Replace(path, bytes);
    EXPECT_EQ(Files::Read(path), bytes);

    Files::Replace(path, "secret", Files::Access::OwnerOnly);
    EXPECT_EQ(Files::Read(path), "secret");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The system's own files say that they are empty, and are not.
    EXPECT_EQ(fs::file_size("/proc/self/status"), 0u);
    // Read has to go on until the data ends, since a buffer of the stated size would stay empty.
    EXPECT_THAT(Files::Read("/proc/self/status"), testing::HasSubstr("\nThreads:"));
}

TEST(Files, FailuresThrowAndLeaveNoDraft) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "taken");
    Files::Replace(folder / "plain", "text");

    EXPECT_THROW(Files::Read(folder / "missing"), std::system_error);
    EXPECT_THROW(Files::Read(folder / "taken"), std::system_error);
    EXPECT_THROW(Files::Replace(folder / "plain/file", "text"), std::system_error);
    // Only "taken" and "plain" may be there; a draft left by the failed Replace would be a third
    // entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST(Files, AFolderInTheWayIsSetAsideWithWhatItHolds) {
    const TemporaryFolder folder;
    LogCatcher log;
    for (const char* aside : {"file.damaged", "file.damaged-2"}) {
        // Removes the text file of the round before, so that a folder can take its name again. The
        // second round then finds "file.damaged" in use and must choose "-2".
        fs::remove(folder / "file");
        fs::create_directories(folder / "file/inside");
        Files::Replace(folder / "file", "text");
        EXPECT_EQ(Files::Read(folder / "file"), "text");
        EXPECT_TRUE(fs::is_directory(folder / aside / "inside"));
    }
    EXPECT_EQ(log.Take("file was damaged, and is set aside as file.damaged-2"), 1);
}

TEST(Files, WhatIsNoRegularFileIsReadAsDamagedWithoutWaiting) {
    const TemporaryFolder folder;
    LogCatcher log;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "pipe", folder / "link");

    for (const char* name : {"pipe", "folder", "link"}) {
        // Opening a pipe to read can wait for a writer without end, so the read has its own thread
        // and the test can report the hang.
        auto read = std::async(std::launch::async, [&] { return Files::ReadIfSound(folder / name, 100); });
        if (read.wait_for(10s) == std::future_status::timeout) {
            ADD_FAILURE() << name << " blocks the read";
            // A writer that comes and goes ends the wait.
            close(open((folder / "pipe").c_str(), O_WRONLY | O_CLOEXEC));
        }
        EXPECT_EQ(read.get(), std::nullopt) << name;
        // Looks at the link itself: the pipe it points to has been moved by then, and following it
        // would find nothing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / (name + std::string(".damaged"))))) << name;
    }
    EXPECT_EQ(log.Take("is set aside"), 3);
}

TEST(Files, AFileLongerThanItsBoundIsNotReadWhole) {
    const TemporaryFolder folder;
    LogCatcher log;
    Files::Replace(folder / "short", "12345");
    Files::Replace(folder / "sparse", "");
    // The file claims 16 GiB but takes up hardly any disk, as nothing is written to it.
    fs::resize_file(folder / "sparse", uint64_t{1} << 34);
    // The bound is inclusive: five bytes pass at 5 and fail at 4.
    EXPECT_EQ(Files::Read(folder / "short", 5), "12345");
    // "/dev/zero" states no length and never ends, so the bound must also hold while reading.
    for (const fs::path& path : {folder / "short", folder / "sparse", fs::path("/dev/zero")}) {
        try {
            Files::Read(path, 4);
            ADD_FAILURE() << path << " is read";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::file_too_large);
            EXPECT_THAT(error.what(), testing::HasSubstr(path.string() + ", which holds more than 4 bytes"));
        }
    }

    EXPECT_EQ(Files::ReadIfSound(folder / "sparse", 1 << 20), std::nullopt);
    EXPECT_EQ(log.Take("which holds more than 1048576 bytes"), 1);
    EXPECT_EQ(log.Take("sparse was damaged, and is set aside"), 1);
    EXPECT_EQ(fs::file_size(folder / "sparse.damaged"), uint64_t{1} << 34);
}

TEST(Digest, Md5MatchesKnownValues) {
    EXPECT_EQ(Digest::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The zero in front must be kept, as each byte is written with two digits.
    EXPECT_EQ(Digest::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace Vorlen::Testing
