/*
 * Runs the battle_lab program as a child process with faulty arguments and expects exit status 2
 * for each of them. A temporary folder supplies the paths that exist but cannot be used.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/support/TemporaryFolder.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::Testing {
namespace {

/// The exit status of the lab with these arguments; a signal that ended it counts as its negative number.
int StatusOfLab(const std::string& arguments) {
    const std::string command =
        Format("{0} {1} >/dev/null 2>&1", (ApplicationFolder() / "bin/battle_lab").string(), arguments);
    const int status = std::system(command.c_str());
    // std::system returns a packed wait status, which has to be taken apart first. An exit status
    // is never negative, so a signal cannot pass for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(BattleLab, BadArgumentsAreAUsageError) {
    const TemporaryFolder folder;
    Files::Replace(folder / "file", "");
    // Breaks off inside a string, so it is not valid JSON.
    Files::Replace(folder / "damaged/battle0.json", "{\"record");
    // Covers absent, non-numeric, half-numeric, negative and oversized numbers. In "soak
    // 2147483647 2" both numbers fit an int, but their sum does not. The last case needs a folder
    // beneath a plain file, which cannot be made.
    const std::string cases[] = {"",
                                 "soak",
                                 "soak x 1",
                                 "soak 1x 2",
                                 "soak 99999999999 1",
                                 "soak -1 1",
                                 "soak 0 -1",
                                 "soak 2147483647 2",
                                 "balance 0",
                                 "balance many",
                                 "check " + (folder / "missing").string(),
                                 "check " + folder.Path().string(),
                                 "check " + (folder / "damaged").string(),
                                 "store " + (folder / "file").string(),
                                 "store " + (folder / "file/under").string()};
    for (const std::string& arguments : cases) EXPECT_EQ(StatusOfLab(arguments), 2) << arguments;
}

}  // namespace
}  // namespace Vorlen::Testing
