#include "data/WordList/WordList.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "pack/AssetKind.h"

namespace Vorlen::Pack {

namespace {

/// Where the install script puts the npm packages that content is made from.
const std::filesystem::path NodeModules = VORLEN_NODE_MODULES;

/// Words taken from lists of an npm package: one JSON array of texts for each list.
struct WordsRecipe {
    std::string package;
    std::vector<std::string> lists;
    /// In characters, spaces included.
    int32_t shortest = 1;
    int32_t longest = 100;
    /// Names that must still pass a check against the words, so a word that one of them holds is left out.
    std::vector<std::string> ordinaryNames;
    /// Where the words come from and under which licence, kept with them.
    std::string notice;

    void Describe(Fields& fields) {
        fields.Required("package", package);
        fields.Required("lists", lists);
        fields.Add("shortest", shortest);
        fields.Add("longest", longest);
        fields.Add("ordinaryNames", ordinaryNames);
        fields.Required("notice", notice);
    }
};

std::string MakeWords(const Json& source, ContentReader& content) {
    WordsRecipe recipe;
    Fields::Of(recipe).Read(source, &content);
    const std::filesystem::path folder = NodeModules / recipe.package;
    if (!std::filesystem::is_directory(folder)) {
        throw JsonError(Format("there is no npm package '{0}' in {1}: run scripts/install.sh", recipe.package,
                               NodeModules.parent_path()));
    }

    std::set<std::string> words;
    for (const std::string& list : recipe.lists) {
        const std::filesystem::path file = folder / (list + ".json");
        if (!std::filesystem::exists(file)) throw JsonError(Format("the package has no list '{0}'", list));
        const Json entries = Json::Parse(Files::Read(file));
        for (const Json& each : entries.AsList()) {
            const std::string& word = each.AsText();
            const auto length = static_cast<int32_t>(DecodeUtf8(word).size());
            const bool ordinary = std::ranges::any_of(
                recipe.ordinaryNames, [&](const std::string& name) { return WordList::Holds(name, word); });
            if (length >= recipe.shortest && length <= recipe.longest && !ordinary) words.insert(word);
        }
    }

    Json manifest = Json::Parse(Files::Read(folder / "package.json"));
    std::string text;
    for (const std::string_view line : Split(recipe.notice, '\n')) {
        if (!line.empty()) text.append(WordList::NotePrefix).append(line) += '\n';
    }
    text += Format("{0}From the npm package {1} {2}, licence {3}.\n", WordList::NotePrefix, recipe.package,
                   manifest["version"].AsText(), manifest["license"].AsText());
    for (const std::string& word : words) text.append(word) += '\n';
    return text;
}

const bool registeredWords = RegisterAssetKind({"words", WordList::FileExtension, &MakeWords});

}  // namespace

}  // namespace Vorlen::Pack
