/*
 * Turns marked-up text into one glyph per character and breaks the glyphs into lines greedily. No
 * character is dropped, so a glyph's index is also its character's index. Each line begins where
 * the one before it ended.
 */
#include "engine/canvas/Text/Paragraph.h"

namespace Vorlen::inline Engine {

Paragraph::Paragraph(std::string_view markup, bool bold) {
    StyledText text = Markup::Parse(markup);
    links = std::move(text.links);
    for (const StyledCharacter& character : text.characters) {
        const Font& font = bold || character.bold ? Font::Bold() : Font::Regular();
        const uint32_t index = font.GlyphOf(character.code == '\n' ? ' ' : character.code);
        // Kerning goes into the advance of the glyph before, and only between glyphs of the same
        // font.
        if (!glyphs.empty() && glyphs.back().font == &font) {
            glyphs.back().advance += font.Kerning(glyphs.back().index, index);
        }
        glyphs.push_back({character, &font, index, character.code == '\n' ? 0 : font.Advance(index)});
    }
}

std::vector<Paragraph::Line> Paragraph::Break(float maxWidth) const {
    std::vector<Line> lines{NextLine(0, maxWidth)};
    while (lines.back().end < glyphs.size()) lines.push_back(NextLine(lines.back().end, maxWidth));
    // "a\n" gives the lines [0, 2) and [2, 2), so that the end of the text has a place below the
    // line feed.
    if (!glyphs.empty() && glyphs.back().character.code == '\n') lines.push_back({glyphs.size(), glyphs.size()});
    return lines;
}

Paragraph::Line Paragraph::NextLine(size_t begin, float maxWidth) const {
    std::optional<Line> atLastSpace;
    float width = 0;
    float inkWidth = 0;
    for (size_t index = begin; index < glyphs.size(); ++index) {
        const char32_t code = glyphs[index].character.code;
        if (code == '\n') return {begin, index + 1, width};
        // The first glyph is taken however wide it is; otherwise a line could be empty and `Break`
        // would not end.
        if (code != ' ' && index > begin && width + glyphs[index].advance > maxWidth) {
            return atLastSpace.value_or(Line{begin, index, width, true});
        }
        width += glyphs[index].advance;
        if (code != ' ') {
            inkWidth = width;
        } else if (inkWidth > 0) {
            // With advances of 0.5 and a limit of 2, "ab cd" breaks before "c" with a width of 1.
            // Leading spaces are no place to break.
            atLastSpace = Line{begin, index + 1, inkWidth};
        }
    }
    return {begin, glyphs.size(), width};
}

}  // namespace Vorlen::inline Engine
