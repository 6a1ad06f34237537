#pragma once

#include "engine/canvas/Text/Font.h"
#include "engine/canvas/Text/Markup.h"

namespace Vorlen::inline Engine {

/// A text's glyphs, and where its lines break. Measures are shares of the font size.
class Paragraph {
public:
    struct Glyph {
        StyledCharacter character;
        const Font* font = nullptr;
        uint32_t index = 0;
        float advance = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;          ///< Without the spaces at which it was broken.
        bool splitsWord = false;  ///< It ends inside a word that no line can hold.
    };

    Paragraph(std::string_view markup, bool bold);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const std::string& Link(int index) const { return links.at(index); }

    /// Breaks at line feeds, and after the last space that keeps a line within `maxWidth`. There is at least one line.
    std::vector<Line> Break(float maxWidth = INFINITY) const;

private:
    Line NextLine(size_t begin, float maxWidth) const;

    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
};

}  // namespace Vorlen::inline Engine
