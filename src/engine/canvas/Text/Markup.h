#pragma once

#include "engine/base/Color.h"

namespace Vorlen::inline Engine {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    int link = -1;  ///< An index into the text's links.
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// The tags of a text: `<b>`, `<color=#rrggbb>` and `<link=id>`, each with its closing tag, and `<lt>` for a "<".
/// Anything else in angle brackets is shown as it stands.
namespace Markup {

/// A text shows no more characters than would fill a screen at a small size; the rest of a longer one gives way to
/// an ellipsis, so that a text from outside costs no more to show than any other.
inline constexpr size_t MaxCharacters = 10'000;

StyledText Parse(std::string_view text);

/// Makes text from outside, such as a player's name, show as it stands wherever it is inserted.
std::string Literal(std::string_view text);

}  // namespace Markup

}  // namespace Vorlen::inline Engine
