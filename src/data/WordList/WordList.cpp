/*
 * Loads lists of forbidden words and checks names against them. Both sides are lowered to UTF-32,
 * so lengths and positions count characters, not bytes. Holds and AnyIn share one matching
 * routine, which picks its rule by the word's length.
 */
#include "data/WordList/WordList.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Bundle.h"

namespace Vorlen::inline Data {

namespace {

// The variable exists so that the call runs during static initialization, before any lookup in
// main.
const bool registered = RegisterAssetFormat(WordList::FileExtension, [](std::string_view, std::string_view bytes) {
    return AnyAsset(std::make_shared<WordList>(WordList::FromText(bytes)));
});

/// In lower case, and without its spaces.
std::u32string Spaceless(std::string_view word) {
    std::u32string characters = InLowerCase(word);
    // Removes plain spaces and no other white space.
    std::erase(characters, U' ');
    return characters;
}

bool StandsWhole(const std::u32string& name, size_t at, size_t length) {
    // The tests at either end come first, so that no index falls outside the name.
    return (at == 0 || !IsLetter(name[at - 1])) && (at + length == name.size() || !IsLetter(name[at + length]));
}

/// Both in lower case, and the word without spaces.
bool HoldsSpaceless(const std::u32string& name, const std::u32string& word) {
    // An empty word would stand in every name.
    if (word.empty()) return false;
    // Spaces no longer count towards the length here. The six letters of "hamper" are found inside
    // "champers".
    if (word.size() > WordList::LongestWholeWord) return name.find(word) != std::u32string::npos;
    // A hit inside another word does not end the search: in "shamed ham", "ham" fails at 1 and
    // stands whole at 7.
    for (size_t at = name.find(word); at != std::u32string::npos; at = name.find(word, at + 1)) {
        if (StandsWhole(name, at, word.size())) return true;
    }
    return false;
}

}  // namespace

WordList WordList::FromText(std::string_view text) {
    WordList list;
    for (const std::string_view line : Split(text, '\n')) {
        // A note needs the space after its "#": "#tag" is kept as a word. Notes are skipped
        // wherever they stand.
        if (!line.empty() && !line.starts_with(NotePrefix)) list.words.emplace_back(line);
    }
    return list;
}

bool WordList::Holds(std::string_view name, std::string_view word) {
    // The name keeps its spaces, since they mark where a short word begins and ends.
    return HoldsSpaceless(InLowerCase(name), Spaceless(word));
}

bool WordList::AnyIn(std::string_view name) const {
    // Lowered once for all the words; each word is prepared anew on every call. An empty list
    // gives false.
    const std::u32string lowered = InLowerCase(name);
    return std::ranges::any_of(words,
                               [&](const std::string& word) { return HoldsSpaceless(lowered, Spaceless(word)); });
}

}  // namespace Vorlen::inline Data
