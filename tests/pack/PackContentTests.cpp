/*
 * Packs small content trees written by the tests and checks the refusals or the bundles that come
 * out. PackFiles fills the content folder and runs the packer; BuiltIn then loads an asset from
 * resources.bundle, and Output reads the files of the packed content folder. Both see what the
 * latest successful pack left in the output folder, so they come after PackFiles. Sign and Arrow
 * give the templates fields of different kinds to fill.
 */
#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Files.h"
#include "engine/base/support/TemporaryFolder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/BuiltInResources.h"
#include "engine/scene/support/SceneTest.h"
#include "pack/PackContent.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Texts = std::map<std::string, std::string>;

// Has a text, a colour, a number, a link and a shared asset, so that each way of filling a field
// can be tried. The names passed to Add are the keys used in the YAML.
class Sign final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("key", key);
        fields.Add("color", color);
        fields.Add("size", size);
        fields.Add("link", link);
        fields.Add("group", group);
    }

    std::string key;
    Color color;
    int32_t size = 1;
    LinkToUnitGroup link;
    std::shared_ptr<const UnitGroup> group;
};
VORLEN_COMPONENT(Sign);

class Arrow final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        // A template that leaves this out is refused, unless it is a part whose user fills it in.
        fields.Required("target", target);
    }

    Handle<Sign> target;
};
VORLEN_COMPONENT(Arrow);

class PackContentTest : public SceneTest {
protected:
    /// Packs these files beside a few sound ones, and answers with the refusals.
    std::vector<std::string> PackFiles(Texts files) {
        // Insert keeps a key that is already there, so a test can replace any of these with a file
        // of its own.
        files.insert({{"Configs/ConfigPathProvider.yaml",
                       "{asset: ConfigPathProvider, links: [[LinkToUnitGroup, Configs/UnitGroups/]]}"},
                      {"Configs/UnitGroups/all.yaml", "asset: UnitGroup"},
                      {"L10n/English/a.yaml", "ok: OK"},
                      {"Palette/a.yaml", "{red: '#ff0000', large: 48}"}});
        // Files of an earlier call must go first, or their mistakes would show up among the new
        // refusals.
        remove_all(content.Path());
        for (const auto& [name, text] : files) Files::Replace(content / name, text);
        std::vector<std::string> refusals = Pack::PackContent(content.Path(), output.Path()).refusals;
        // Cuts the folder's path and the separator after it, so that a line starts like
        // 'X.yaml:3'.
        for (std::string& line : refusals) line.erase(0, content.Path().string().size() + 1);
        return refusals;
    }

    AnyAsset BuiltIn(std::string_view path) { return BuiltInResources(output / "resources.bundle").Load(path); }

    Texts Output() const {
        Texts files;
        for (const auto& file : std::filesystem::directory_iterator(output / "content")) {
            files[file.path().filename()] = Files::Read(file);
        }
        return files;
    }

    TemporaryFolder content;
    TemporaryFolder output;
};

TEST_F(PackContentTest, ATemplateUsesOthersAndOverridesThem) {
    // Message starts from Dialog and changes it in steps. Its Panel has the name of a child that
    // is already there, so the two are merged, while Button is new and is added. The set entries
    // then reach fields by a short path: Title.size finds the Title inside Panel, and link alone
    // finds the field on the root's Sign.
    ASSERT_THAT(PackFiles({{"UI/Button.yaml", R"(
children:
  - {name: Label, components: {Sign: {size: 20, color: $red}}}
)"},
                           {"UI/Dialog.part.yaml", R"(
components: {Arrow: , Sign: {size: 5, key: no}}
children:
  - {name: Panel, children: [{name: Title, components: {Sign: {size: 30}}}]}
)"},
                           {"Message.yaml", R"(
use: UI/Dialog
components: {Arrow: {target: Ok/Label}, Sign: {size: null}}
children:
  - {name: Panel, active: false}
  - {use: UI/Button, set: {Label.Sign.color: $red/50}}
set:
  Title.size: $large
  Panel.children: [{name: Ok, use: UI/Button, set: {Label.key: "#ok"}}]
  link: all
)"}}),
                IsEmpty());

    // A .part file is there for others to use and is not packed as an asset.
    EXPECT_FALSE(BuiltIn("UI/Dialog"));
    const auto message = BuiltIn("Message").As<Template>();
    const SceneObject& root = message->Root();
    const auto signAt = [&](const char* path) { return root.Find(path)->GetComponent<Sign>(); };
    EXPECT_EQ(root.Name(), "Message");
    EXPECT_EQ(root.Children().size(), 2u);
    EXPECT_FALSE(root.Find("Panel")->ActiveSelf());
    // Dialog gives 5, and the null in Message takes the field back to its default of 1. The key
    // beside it is untouched and keeps the text 'no', which is not read as a boolean.
    EXPECT_EQ(root.GetComponent<Sign>()->size, 1);
    EXPECT_EQ(root.GetComponent<Sign>()->key, "no");
    EXPECT_EQ(root.GetComponent<Sign>()->link, LinkToUnitGroup("all"));
    // The target Ok/Label is found under Panel, although Ok is brought in by set, so targets are
    // looked up after the overrides.
    EXPECT_EQ(root.GetComponent<Arrow>()->target, signAt("Panel/Ok/Label"));
    EXPECT_EQ(signAt("Panel/Title")->size, 48);
    EXPECT_EQ(signAt("Panel/Ok/Label")->key, "#ok");
    EXPECT_EQ(signAt("Panel/Ok/Label")->color.ToString(), "#ff0000ff");
    // The /50 after a palette name is an opacity in percent: half of 255 is rounded to 128, or 80
    // in hexadecimal.
    EXPECT_EQ(signAt("Button/Label")->color.ToString(), "#ff000080");
    EXPECT_EQ(signAt("Button/Label")->size, 20);
}

TEST_F(PackContentTest, EachRefusalNamesFileLineAndCause) {
    // Puts the field on the third line, which is the line that the cases below expect.
    const auto sign = [](const std::string& field) { return Texts{{"X.yaml", "components:\n  Sign:\n    " + field}}; };
    // Each line brings in ten of the line before it.
    std::string aliasChain = "a0: &a0 [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]";
    for (int line = 1; line < 6; ++line) {
        aliasChain += Format("\na{0}: &a{0} [*a{1}", line, line - 1);
        for (int alias = 1; alias < 10; ++alias) aliasChain += Format(", *a{0}", line - 1);
        aliasChain += "]";
    }
    // Each case has one mistake and must give exactly one refusal, even where Y.yaml is a template
    // of its own and is also used by X. The pair X.yaml and x.yaml needs a file system that tells
    // case apart; elsewhere the second file would overwrite the first.
    const std::tuple<Texts, std::string, std::string> cases[] = {
        {{{"X.yaml", "name: a\nchildren: [\n"}}, "X.yaml:3", "end of sequence"},
        {{{"X.yaml", "name: a\nname: b"}}, "X.yaml:2", "'name' is given twice"},
        {{{"X.yaml", "name: a\n---\nname: b"}}, "X.yaml:2", "a second begins here"},
        {{{"X.yaml", "\nasset: Nonesuch"}}, "X.yaml:2", "unknown asset type 'Nonesuch'"},
        {{{"X.smell.yaml", "a: b"}}, "X.smell.yaml:1", "unknown kind of file"},
        {{{"X.yaml", "components:\n  Nonesuch:"}}, "X.yaml:2", "unknown component 'Nonesuch'"},
        {{{"X.yaml", "components:\n  Arrow:"}}, "X.yaml:2", "'target' is required"},
        {{{"X.yaml", "components:\n  Arrow:\n    target: Gone"}}, "X.yaml:3", "there is no 'Gone'"},
        {sign("sise: 3"), "X.yaml:3", "unknown field 'sise'"},
        {sign("size: '3'"), "X.yaml:3", "expected a whole number"},
        {sign("link: none"), "X.yaml:3", "there is no 'Configs/UnitGroups/none'"},
        {{{"X.yaml", "components:\n  Sign: {link: odd}"}, {"Configs/UnitGroups/odd.yaml", "name: odd"}},
         "X.yaml:2",
         "leads to 'Configs/UnitGroups/odd', which is not a UnitGroup"},
        {sign("key: '#cancel'"), "X.yaml:3", "the key '#cancel' has no text"},
        {sign("color: $mauve"), "X.yaml:3", "the palette has no 'mauve'"},
        {sign("group: Configs/UnitGroups/all"), "X.yaml:3", "only by a link"},
        {{{"X.yaml", "\nuse: Gone"}}, "X.yaml:2", "there is no 'Gone' to use"},
        {{{"X.yaml", "set:\n  Gone.size: 1"}}, "X.yaml:2", "no object, component or field 'Gone'"},
        {{{"X.yaml", "components: {Sign: , Arrow: }\nset: {enabled: false}"}}, "X.yaml:2", "both Sign and Arrow"},
        {{{"X.yaml", "use: Y"}, {"Y.part.yaml", "children:\n  - use: X"}}, "Y.part.yaml:2", "'X' includes itself"},
        {{{"X.yaml", "components:\n  Arrow: {target: 'asset:X'}"}}, "X.yaml:2", "'X' includes itself"},
        {{{"X.yaml", "use: Y"}, {"Y.yaml", "\nnaim: a"}}, "Y.yaml:2", "unknown field 'naim' (as used by X)"},
        {{{"X.yaml", "name: a"}, {"x.yaml", "name: a"}}, "x.yaml:1", "differs only in case or extension"},
        {{{"X.part.yaml", "name: a"}, {"X.yaml", "name: a"}}, "X.yaml:1", "differs only in case or extension"},
        {{{"L10n/English/b.yaml", "\nok: Fine"}}, "L10n/English/b.yaml:2", "'ok' has another value at"},
        {{{"X.sound.yaml", "seconds: 1\nvoices: [{wave: Saw, notes: H4}]"}}, "X.sound.yaml:2", "'H4' is no note"},
        {{{"X.sound.yaml", "seconds: 1\nvoices: []"}}, "X.sound.yaml:1", "the sound is silent"},
        {{{"X.yaml", aliasChain}}, "X.yaml:5", "the aliases bring in more than 100000 values"},
    };
    for (const auto& [files, place, cause] : cases) {
        EXPECT_THAT(PackFiles(files),
                    ElementsAre(AllOf(testing::StartsWith(place + ": error: "), testing::HasSubstr(cause))));
    }
    // The cases share this folder, so one refused pack that wrote anything would show here.
    EXPECT_TRUE(is_empty(output.Path()));
}

TEST_F(PackContentTest, WritesTheSameBundlesWithTheirManifestAndIndex) {
    const Texts files = {{"Templates/Post.yaml", "components: {Sign: {group: Configs/UnitGroups/all}}"},
                         {"Locations/Hill.yaml", "children: [{use: Templates/Post}]"},
                         {"Audio/Hiss.sound.yaml", "{seconds: 0.1, voices: [{wave: Noise}]}"}};
    ASSERT_THAT(PackFiles(files), IsEmpty());
    const Texts first = Output();

    const auto index = BundlesStorageIndex::GetFromJson(first.at("storage_index.json"));
    // Names are paths in lower case. Hill and Post each have a bundle named after the file, while
    // the unit groups have one named after their folder.
    EXPECT_THAT(index.GetAllBundleNames(),
                ElementsAre("StreamingAssets", "audio.bundle", "configs-configpathprovider.bundle",
                            "configs-unitgroups.bundle", "locations-hill.bundle", "templates-post.bundle"));
    for (const auto& info : index.allBundles) {
        EXPECT_EQ(info.md5, BundlesStorageIndex::HashOf(first.at(info.bundleName)));
        EXPECT_EQ(info.size, std::ssize(first.at(info.bundleName)));
    }
    EXPECT_THAT(Bundle(output / "content/locations-hill.bundle").EntryNames(),
                ElementsAre("Assets/BundlesSrc/Locations/Hill.scene"));
    // Hill uses Post but depends on the unit groups alone, so the template is written into the
    // location rather than loaded from its own bundle.
    EXPECT_EQ(Json::Parse(Bundle(output / "content/StreamingAssets").ReadEntry("manifest.json")),
              Json::Parse(R"({"locations-hill.bundle": ["configs-unitgroups.bundle"],
                              "templates-post.bundle": ["configs-unitgroups.bundle"]})"));

    // Packing without the extra files must remove their old bundles. Packing them again must then
    // give the same bytes as the first time, so nothing that varies from run to run may get into a
    // bundle.
    PackFiles({});
    EXPECT_FALSE(Output().contains("audio.bundle"));
    PackFiles(files);
    EXPECT_EQ(Output(), first);
}

TEST_F(PackContentTest, ASoundPlaysItsNotesOnTheBeat) {
    // At tempo 120 a step of one beat lasts half a second. A4 fills 0 to 0.5, the bar line takes
    // no time, the rest lasts until 1, and C#6:2 holds two steps until 2. The probe at 1.6 would
    // meet silence if the :2 were ignored.
    ASSERT_THAT(PackFiles({{"Tune.sound.yaml", R"(
seconds: 2
tempo: 120
peak: 0.5
voices: [{wave: Sine, step: 1, release: 0, notes: "A4 | - C#6:2"}]
)"}}),
                IsEmpty());
    const auto clip = BuiltIn("Tune").As<AudioClip>();
    const auto hertzAt = [&](double seconds) {
        int rises = 0;
        const auto start = static_cast<size_t>(seconds * clip->sampleRate);
        for (size_t at = start; at < start + clip->sampleRate / 4; ++at) {
            // Counts the passages from below zero to zero or above. A quarter of a second times
            // four gives hertz in steps of 4, hence the tolerance of 5, and silence gives 0. The
            // look at the next sample needs the window to end before the clip does.
            rises += clip->samples[at] < 0 && clip->samples[at + 1] >= 0;
        }
        return rises * 4;
    };
    EXPECT_EQ(clip->Seconds(), 2);
    EXPECT_NEAR(hertzAt(0.1), 440, 5);
    EXPECT_EQ(hertzAt(0.6), 0);
    EXPECT_NEAR(hertzAt(1.6), 1109, 5);
    EXPECT_NEAR(std::ranges::max(clip->samples), INT16_MAX / 2, 100);
}

TEST_F(PackContentTest, APictureIsPaintedInLayers) {
    ASSERT_THAT(PackFiles({{"Art/Map.picture.yaml", "{size: [2, 2], layers: [{pixels: [r., .r], legend: {r: $red}}]}"},
                           {"Tower.yaml", R"(
components:
  MeshRenderer:
    mesh:
      - {box: [1, 4, 1], color: "#00ff00", glow: true}
      - {box: [0.5, 1, 1], at: [0, 1, 1], color: "#ffff00", glow: true}
)"},
                           {"Art/Card.picture.yaml", R"(
size: [60, 20]
layers:
  - {gradient: [[0, "#000000"], [1, "#0000ff"]]}
  - {picture: Art/Map, box: [0, 0, 0.333, 1]}
  - {polygon: [[0, 0], [1, 0], [1, 1]], color: "#ffffff80", box: [0.333, 0, 0.333, 1]}
  - {portrait: {of: Tower, yaw: 180, pitch: 0, zoom: 1}, box: [0.667, 0, 0.333, 1]}
)"}}),
                IsEmpty());
    // Rows are written from the top, but y counts from the bottom: (0, 0) is the dot that starts
    // the second row, and a dot is transparent.
    EXPECT_EQ(BuiltIn("Art/Map").As<Sprite>()->GetTexture()->GetPixel(0, 0).a, 0);

    const auto card = BuiltIn("Art/Card").As<Sprite>();
    EXPECT_EQ(card->Name(), "Card");
    // The gradient rises from the bottom and is taken at pixel centres: 0.5 / 20 of 255 gives 06,
    // and 19.5 / 20 gives f9. It shows through the Map's dot at (5, 0), outside the triangle at
    // (22, 19) and beside the tower at (44, 0). At (38, 0) half-opaque white over 06 gives 808083.
    // The column at x = 50 meets the green box and, higher up, the yellow one in front of it.
    const std::tuple<int, int, std::string> expected[] = {
        {5, 15, "#ff0000ff"}, {5, 0, "#000006ff"},   {38, 0, "#808083ff"}, {22, 19, "#0000f9ff"},
        {50, 1, "#00ff00ff"}, {50, 15, "#ffff00ff"}, {44, 0, "#000006ff"}};
    for (const auto& [x, y, color] : expected) {
        EXPECT_EQ(card->GetTexture()->GetPixel(x, y).ToString(), color) << x << ", " << y;
    }
}

}  // namespace
}  // namespace Vorlen::Testing
