#pragma once

#include <string>
#include <vector>

namespace Vorlen::UI {

/// Words for a name check, as packed from outside lists: text of one word a line, after lines of notes that start with
/// "#", such as where the words come from and under which licence.
struct WordList {
    static constexpr std::string_view FileExtension = ".words";
    static constexpr std::string_view NotePrefix = "# ";

    std::vector<std::string> words;

    static WordList FromText(std::string_view text);
};

}  // namespace Vorlen::UI
