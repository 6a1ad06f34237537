/*
 * Checks the index of stored bundles: adding entries, writing and reading JSON, comparing two
 * indexes, looking up by name and digest, and digesting a file. Unreadable JSON gives an empty
 * index and a log line instead of an exception.
 */
#include <gtest/gtest.h>

#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "engine/base/Files.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/base/support/TemporaryFolder.h"

namespace Vorlen::Testing {

namespace {

using Index = BundlesStorageIndex;

TEST(BundlesStorageIndex, WritesAndReadsItsFile) {
    Index index;
    index.Add("a", {1}, 1);
    index.Add("b", {0, 255}, 5'000'000'000);
    // Adding a name again drops its old entry and puts the new one at the end, so b comes first in
    // the text. The size of b is above 4,294,967,295 and needs more than 32 bits.
    index.Add("a", {2}, 3);
    const std::string text = R"({"allBundles":[{"bundleName":"b","md5":[0,255],"size":5000000000},)"
                             R"({"bundleName":"a","md5":[2],"size":3}]})";
    EXPECT_EQ(Json::Parse(index.GetAsJson()).Compact(), text);
    // The three bytes in front are the UTF-8 byte order mark, which the reader has to skip.
    EXPECT_EQ(Index::GetFromJson("\xEF\xBB\xBF" + text).GetAsJson(), index.GetAsJson());

    LogCatcher log;
    EXPECT_TRUE(Index::GetFromJson(text.substr(0, 70)).allBundles.empty());
    EXPECT_EQ(log.Take("Can't read JSON"), 1);
}

TEST(BundlesStorageIndex, ComparesNamesAndDigestsOnly) {
    const Index::BundleInfo x{"x", {1, 2}, 10}, y{"y", {3}, 20}, undigested{"x"};
    // Order and size don't count, but the case of names does. The third pair passes because both
    // lists have two entries and each entry of the first is found in the second, though y has no
    // partner. The last pair fails because an empty digest matches nothing, not even another empty
    // one.
    const std::tuple<Index, Index, bool> cases[] = {
        {{}, {}, true},
        {{{x, y}}, {{y, {"x", {1, 2}, 99}}}, true},
        {{{x, x}}, {{x, y}}, true},
        {{{x}}, {{x, y}}, false},
        {{{x}}, {{{"x", {1, 3}}}}, false},
        {{{x}}, {{{"X", {1, 2}}}}, false},
        {{{undigested}}, {{undigested}}, false},
    };
    for (const auto& [a, b, similar] : cases)
        EXPECT_EQ(Index::AreSimilar(a, b), similar) << a.GetAsJson() << b.GetAsJson();
}

TEST(BundlesStorageIndex, LooksUpTheFirstEntryOfAName) {
    const Index index{{{"x", {1, 2}, 10}, {"x", {3}, 20}, {"y", {}, 30}}};
    EXPECT_EQ(index.TryGetBundleInfo("x")->size, 10);
    EXPECT_FALSE(index.TryGetBundleInfo("X"));
    EXPECT_TRUE(index.BundleExists("x", {1, 2}));
    EXPECT_FALSE(index.BundleExists("x", {1, 3}));
    // The digest {3} belongs to the second x, and only the first entry of a name is looked at.
    EXPECT_FALSE(index.BundleExists("x", {3}));
    EXPECT_TRUE(index.BundleExists("y"));
    // Without a digest the name is enough, but an empty digest given on purpose never matches.
    EXPECT_FALSE(index.BundleExists("y", {}));
}

TEST(BundlesStorageIndex, DigestsAFile) {
    const TemporaryFolder folder;
    Files::Replace(folder.Path() / "bundle", "abc");
    EXPECT_EQ(
        Index::CalculateHashSum(folder.Path() / "bundle", 100),
        (Index::Hash{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72}));
}

}  // namespace

}  // namespace Vorlen::Testing
