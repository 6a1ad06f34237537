/*
 * Checks how L10nManager picks a language and turns keys into texts. A built-in sheet comes
 * through Resources and a downloaded one through the bundles, and SetBundlesManager lays the
 * second over the first. The chosen language is kept in the local cache, which a later Init reads.
 */
#include "data/L10n/L10nSheet.h"
#include "data/support/ContentTest.h"
#include "data/support/FakeBundles.h"

namespace Vorlen::Testing {
namespace {

using SelectedLanguage = L10nManager::SelectedLanguage;

class L10nTest : public ContentTest {
protected:
    struct BuiltIn : IAssetSource {
        AnyAsset Load(std::string_view path) override { return path == "L10n/English" ? sheet : AnyAsset(); }

        // The key #hello appears twice and the later entry wins, so the tests expect "Hello". The
        // placeholders in #score are in reverse order to show that they go by number.
        AnyAsset sheet = std::make_shared<L10nSheet>(
            L10nSheet{{{"#hello", "Hi"}, {"#hello", "Hello"}, {"#score", "{1} of {0}"}, {"#bye", "Bye"}}});
    };

    L10nTest() {
        // The manager is already made by now, as members are initialised before this body. From
        // here on every path but L10n/English gives an empty asset.
        Resources::SetSource(builtIn);
        downloaded.Put(LinkToL10nSheet("English"), L10nSheet{{{"#bye", "Farewell"}, {"#new", "New"}}});
    }

    L10nManager& texts = MakeFromResource<L10nManager>("Services/L10nManager");
    const std::shared_ptr<BuiltIn> builtIn = std::make_shared<BuiltIn>();
    FakeBundles downloaded;
};

TEST_F(L10nTest, TheDownloadedSheetLiesOverTheBuiltInOne) {
    texts.Init(localCache);
    EXPECT_EQ(texts.GetText("#bye"), "Bye");
    EXPECT_EQ(texts.GetText("#score", 3, "two"), "two of 3");
    // A placeholder without an argument stays in the text as it is.
    EXPECT_EQ(texts.GetText("#score", 3), "{1} of 3");
    EXPECT_EQ(texts.GetText("#new"), "#new");
    EXPECT_EQ(texts.GetText("#new"), "#new");
    // A missing key is returned as its own text, and two requests for it log only once.
    EXPECT_EQ(log.Take("L10n text not found: English, #new"), 1);

    texts.SetBundlesManager(downloaded);
    EXPECT_EQ(texts.GetText("#hello"), "Hello");
    EXPECT_EQ(texts.GetText("#bye"), "Farewell");
    // The earlier miss of #new must not outlive the change of sheets.
    EXPECT_EQ(texts.GetText("#new"), "New");
}

TEST_F(L10nTest, FallsBackToEnglish) {
    Device::Simulated().language = SystemLanguage::French;
    texts.Init(localCache);
    texts.SelectLanguage(SystemLanguage::English);
    EXPECT_EQ(texts.GetText("#hello"), "Hello");
    // English is already in use as the fallback for French, so selecting it writes no file.
    EXPECT_FALSE(localCache.FileExists<SelectedLanguage>());

    texts.SelectLanguage(SystemLanguage::German);
    EXPECT_EQ(log.Take("language 'German' is not defined, loading default 'English'"), 1);
    EXPECT_EQ(ToJson(localCache.Load<SelectedLanguage>()).Compact(), R"({"language":10})");

    // The German attempt has left a saved file, so this save must overwrite. A saved language
    // without a sheet must not stop the next Init.
    localCache.Save(SelectedLanguage{SystemLanguage::Thai}, true);
    texts.Init(localCache);
    EXPECT_EQ(texts.GetText("#hello"), "Hello");
}

TEST_F(L10nTest, MissingSheetsLeaveTheTextsAsTheyWere) {
    L10nManager& bare = *SceneObject::Create("Bare")->AddComponent<L10nManager>();
    bare.Init(localCache);
    builtIn->sheet = {};
    bare.SetBundlesManager(downloaded);
    EXPECT_EQ(log.Take("Can't load sheet for English language"), 1);
    EXPECT_EQ(log.Take("L10n sheet override for English doesn't exist!"), 1);
    // The old texts survive because neither sheet could be loaded: the result is neither
    // "Farewell" nor the bare key.
    EXPECT_EQ(bare.GetText("#bye"), "Bye");
}

}  // namespace
}  // namespace Vorlen::Testing
