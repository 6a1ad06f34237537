#pragma once

#include <string>
#include <vector>

namespace Vorlen::inline Data {

/// Words that no name may hold, as packed from outside lists: text of one word a line, after lines of notes that start
/// with "#", such as where the words come from and under which licence.
///
/// A name holds a word whatever their case and the spaces in the word. A word of up to `LongestWholeWord` characters
/// counts only where it stands whole, between the name's ends and characters that are not letters, so that "Classic"
/// holds no "ass"; a longer word counts wherever it stands.
struct WordList {
    static constexpr std::string_view FileExtension = ".words";
    static constexpr std::string_view NotePrefix = "# ";
    static constexpr size_t LongestWholeWord = 5;

    std::vector<std::string> words;

    static WordList FromText(std::string_view text);
    static bool Holds(std::string_view name, std::string_view word);
    bool AnyIn(std::string_view name) const;
};

}  // namespace Vorlen::inline Data
