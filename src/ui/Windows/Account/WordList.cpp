/*
 * Registers the word list format when the program's static objects are set up, and parses such
 * text.
 */
#include "ui/Windows/Account/WordList.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bundle.h"

namespace Vorlen::UI {

namespace {

const bool registered = RegisterAssetFormat(WordList::FileExtension, [](std::string_view, std::string_view bytes) {
    return AnyAsset(std::make_shared<WordList>(WordList::FromText(bytes)));
});

}  // namespace

WordList WordList::FromText(std::string_view text) {
    WordList list;
    for (const std::string_view line : Split(text, '\n')) {
        // The prefix includes a space, so "# note" is skipped but "#note" is kept as a word.
        if (!line.empty() && !line.starts_with(NotePrefix)) list.words.emplace_back(line);
    }
    return list;
}

}  // namespace Vorlen::UI
