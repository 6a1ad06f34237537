/*
 * Checks how asset paths turn into bundle files and entries, and what a ready manager gives for
 * good, missing, damaged and oversized ones. Most tests write a small bundle straight into the
 * device's folder with Place, ask the manager for the asset, and compare the result and the logged
 * lines. Assets that were read stay cached, while UnloadBundles lets a changed bundle file be read
 * anew, so a test that swaps files has to unload in between.
 */
#include "data/Bundles/BundlesFolder.h"
#include "data/Bundles/BundlesHelper.h"
#include "data/L10n/L10nSheet.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/support/ContentTest.h"
#include "engine/base/Files.h"
#include "engine/render/Sprite.h"

namespace Vorlen::Testing {
namespace {

// A component with one reference of each kind: to an asset in another bundle, to a built-in
// resource and to a scene object.
class Signpost final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("group", group);
        fields.Add("sheet", sheet);
        fields.Add("next", next);
    }

    std::shared_ptr<const UnitGroup> group;
    std::shared_ptr<const L10nSheet> sheet;
    Handle<SceneObject> next;
};
VORLEN_COMPONENT(Signpost);

const std::string GroupEntry = R"({"asset": "UnitGroup", "content": {"units": ["one"]}})";

// The fields go inside four open braces, which the end closes. An empty text gives a sound
// Signpost without references.
std::string SignpostEntry(const std::string& fields) {
    return R"({"asset": "Template", "content": {"components": {"Signpost": {)" + fields + "}}}}";
}

/// Assets are cached for the life of the process, so each test has paths of its own.
class BundlesLookupTest : public ContentTest {
protected:
    static std::filesystem::path FileOf(const std::string& assetPath) {
        return BundlesFolder().PathOf(BundlesHelper::AssetPathToBundleName(assetPath));
    }

    // Writes a bundle with this one entry and replaces the whole file, so a second path with the
    // same bundle name would push out the first.
    static void Place(const std::string& assetPath, std::string_view extension, const std::string& entry) {
        Files::Replace(FileOf(assetPath),
                       Bundle::Write({{BundlesHelper::AssetPathToFilePath(assetPath, extension), entry}}));
    }
};

TEST(BundlesHelperTest, NamesBundlesAndEntries) {
    using namespace BundlesHelper;
    EXPECT_EQ(AssetPathToBundleName("Configs/Units/Humanity/Trooper"), "configs-units-humanity.bundle");
    // Backslashes count as separators too, and the last part of the path names the asset, not the
    // bundle.
    EXPECT_EQ(AssetPathToBundleName("Configs\\Cards\\Bomb"), "configs-cards.bundle");
    EXPECT_EQ(AssetPathToBundleName("Configs/CardGenerators/Slow"), "configs-cardgenerators.bundle");
    // With only two parts the last one stays in the bundle's name, so such a config has a bundle
    // to itself.
    EXPECT_EQ(AssetPathToBundleName("Configs/ConfigPathProvider"), "configs-configpathprovider.bundle");
    EXPECT_EQ(AssetPathToFilePath("Audio/Click", ".wav"), "Assets/BundlesSrc/Audio/Click.wav");
    EXPECT_EQ(AssetPathToFilePath("Assets/BundlesSrc/Audio/Click", ".wav"), "Assets/BundlesSrc/Audio/Click.wav");
    EXPECT_EQ(FilePathToAssetPath("Assets/BundlesSrc/Audio/Click.wav"), "Audio/Click");
    // A leading dot starts a name and not an extension, so nothing is cut off.
    EXPECT_EQ(FilePathToAssetPath(".hidden"), ".hidden");
}

TEST_F(BundlesLookupTest, AssetsReferAcrossBundlesAndOutliveThem) {
    Place("Configs/Lasting", ".asset", GroupEntry);
    Place("Templates/Units/Post", ".template", SignpostEntry(R"("group": "Configs/Lasting", "sheet": "L10n/English")"));

    const LinkToUnitTemplate link("Post");
    const Signpost* post = bundles.GetByLink<Signpost>(link);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->sheet, Resources::Load<L10nSheet>("L10n/English"));

    EXPECT_TRUE(bundles.UnloadBundles().IsResolved());
    remove(FileOf("Configs/Lasting"));
    remove(FileOf("Templates/Units/Post"));
    // This manager has downloaded nothing and the files are gone, so what it finds can only come
    // from the cache.
    auto& notReady = MakeFromResource<BundlesManager>("Services/BundlesManager");
    EXPECT_EQ(notReady.GetByLink<SceneObject>(link), &post->GetObject());
    EXPECT_EQ(notReady.GetAsset<UnitGroup>("Configs/Lasting"), post->group);
    EXPECT_FALSE(notReady.GetAsset<L10nSheet>("Configs/Lasting"));

    EXPECT_FALSE(notReady.GetAsset<UnitGroup>("Configs/Unread"));
    // One line for two empty answers: the cached asset of another type gives nothing without this
    // message, and only the unread path causes it.
    EXPECT_EQ(log.Take("GetAsset request came before BundlesDownloader completed bundles download process"), 1);
}

TEST_F(BundlesLookupTest, WhatIsMissingIsLoggedAndLookedForAgain) {
    EXPECT_FALSE(bundles.GetAsset<UnitGroup>("Configs/Late"));
    EXPECT_EQ(log.Take("bundle 'configs-late.bundle' not found"), 1);
    Place("Configs/Late", ".asset", GroupEntry);
    // The type decides the entry's extension. A component is looked for as .template, so the
    // .asset entry that is there does not match.
    EXPECT_FALSE(bundles.GetAsset<Signpost>("Configs/Late"));
    EXPECT_EQ(
        log.Take("there're no asset 'Assets/BundlesSrc/Configs/Late.template' in asset bundle 'configs-late.bundle'"),
        1);
    // Neither the missing bundle nor the request for the wrong type was remembered as a failure.
    EXPECT_TRUE(bundles.GetAsset<UnitGroup>("Configs/Late"));

    EXPECT_FALSE(bundles.GetAsset<UnitGroup>("Audio/None"));
    EXPECT_EQ(log.Take("there're no asset 'Assets/BundlesSrc/Audio/None.asset' in asset bundle 'audio.bundle'"), 1);
    EXPECT_TRUE(bundles.SaveByLink(LinkToUnitGroup("new"), UnitGroup(), true).IsRejected());
}

TEST_F(BundlesLookupTest, ADamagedBundleIsNamedAndGivesNothing) {
    const std::string path = "Templates/Damaged";
    const auto expectDamaged = [&] {
        EXPECT_FALSE(bundles.GetAsset<SceneObject>(path));
        EXPECT_GE(log.Take("bundle 'templates-damaged.bundle' is damaged"), 1);
        // Without this the next case would meet the opened bundle and not the file that replaces
        // it.
        bundles.UnloadBundles();
    };
    // Broken JSON, JSON that is no object, an unknown kind of asset, and a template that refers to
    // itself.
    for (const std::string& entry : {std::string("{"), std::string("[]"), std::string(R"({"asset": "Nonesuch"})"),
                                     SignpostEntry(R"("next": "asset:Templates/Damaged")")}) {
        SCOPED_TRACE(entry);
        Place(path, ".template", entry);
        expectDamaged();
    }

    // The sound bundle is only read as bytes and never asked for, since the cached asset would
    // hide the damage done next.
    Place(path, ".template", SignpostEntry(""));
    std::string bytes = Files::Read(FileOf(path));
    Files::Replace(FileOf(path), bytes.substr(0, bytes.size() / 2));
    expectDamaged();
    // `bytes` still holds the whole file. The first ".template" takes 9 characters, so the changed
    // bit lies 21 bytes beyond it, and the file keeps its length.
    bytes[bytes.find(".template") + 30] ^= 1;
    Files::Replace(FileOf(path), bytes);
    expectDamaged();
}

TEST_F(BundlesLookupTest, AnEntryMayInflateOnlySoFar) {
    const std::string entry = SignpostEntry("");
    // Padded with spaces, which JSON ignores, to exactly the 4194304 bytes allowed. The second
    // entry exceeds that by its own length.
    Place("Templates/Whole", ".template", entry + std::string(Bundle::MaxJsonEntryBytes - entry.size(), ' '));
    EXPECT_TRUE(bundles.GetAsset<Signpost>("Templates/Whole"));

    Place("Templates/Swollen", ".template", entry + std::string(Bundle::MaxJsonEntryBytes, ' '));
    EXPECT_FALSE(bundles.GetAsset<Signpost>("Templates/Swollen"));
    EXPECT_EQ(log.Take("inflates to more than 4194304 bytes"), 1);
}

TEST_F(BundlesLookupTest, WhatABundlesPicturesDecodeToIsBoundInTotal) {
    // A picture's header alone claims its size: four of 64 MiB fill the bound, which even one more pixel passes.
    const auto picture = [](uint32_t width, uint32_t height) {
        // The explicit lengths here and below are needed because the literals contain zero bytes,
        // at which a C string would end.
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const uint32_t side : {width, height}) {
            // Highest byte first: 8192 becomes 0, 0, 32, 0.
            for (const int shift : {24, 16, 8, 0}) bytes.push_back(char(side >> shift));
        }
        return bytes.append("\x08\x06\0\0\0\0\0\0\0", 9);
    };
    std::map<std::string, std::string> entries;
    for (const char* name : {"A", "B", "C", "D"}) {
        // 8192 by 2048 is 16777216 pixels, at 4 bytes each 64 MiB, and four of them make 268435456
        // bytes.
        entries.emplace(Format("Assets/BundlesSrc/Audio/Huge/{0}.png", name), picture(8192, 2048));
    }
    entries.emplace("Assets/BundlesSrc/Audio/Huge/E.png", picture(1, 1));
    Files::Replace(FileOf("Audio/Huge/A"), Bundle::Write(entries));

    for (const char* path : {"Audio/Huge/A", "Audio/Huge/B", "Audio/Huge/C", "Audio/Huge/D"}) {
        const auto read = bundles.GetAsset<Sprite>(path);
        ASSERT_TRUE(read) << path;
        EXPECT_FALSE(read->GetTexture()->HoldsPixels()) << "nothing is decoded before it is drawn";
    }
    // The bundle's total is already used up by the four before it, so even a picture of one pixel
    // is refused.
    EXPECT_FALSE(bundles.GetAsset<Sprite>("Audio/Huge/E"));
    EXPECT_EQ(log.Take("pictures and sounds decode to more than 268435456 bytes"), 1);
}

TEST_F(BundlesLookupTest, ASceneBundleHoldsExactlyOneScene) {
    const std::string scene = R"({"asset": "Template", "content": {"children": [{"name": "Hill"}]}})";
    Place("Locations/Lone", ".scene", scene);
    EXPECT_EQ(bundles.GetSceneByLink(LinkToScene("Lone")), "Lone");
    // The scene must still load by name after its bundle is unloaded.
    bundles.UnloadBundles();
    world.LoadScene("Lone");
    RunFrame();
    EXPECT_TRUE(world.Find("Hill"));

    // Both entries are sound, so it is their number alone that leaves the link without a scene.
    Files::Replace(FileOf("Locations/Twins"), Bundle::Write({{"A.scene", scene}, {"B.scene", scene}}));
    EXPECT_EQ(bundles.GetSceneByLink(LinkToScene("Twins")), std::nullopt);
    EXPECT_EQ(log.Take("Locations/Twins.scene contains no or contains more than one scene"), 1);
}

}  // namespace
}  // namespace Vorlen::Testing
