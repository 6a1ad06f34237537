/*
 * Lays out a string inside a rectangle, and draws it or answers questions about places in it.
 * `Glyphs` shapes the text, `Fit` looks for a size at which its lines fit, and `Boxes` turns the
 * result into one box per shown character plus one for the end. Drawing, links and carets go
 * through these same steps, so they agree on where a character is. Only the shaped paragraph is
 * kept between calls; size and lines are worked out anew each time.
 */
#include "engine/canvas/Text/Text.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text/GlyphAtlas.h"
#include "engine/canvas/Text/Paragraph.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Text);

namespace {

// Shares of the font size.
constexpr float LineHeight = 1.25f;
constexpr float Baseline = 0.265f;  ///< Above the line's bottom; it centres the capitals.
constexpr float ShadowDrop = 0.06f;
constexpr float UnderlineDrop = 0.15f;
constexpr float UnderlineWidth = 0.06f;

// From size 32 the tries are 32, 30.08, 28.28 and so on. With a minimum scale of 0.5 the
// thirteenth is held at 16 and is the last.
constexpr float ShrinkStep = 0.94f;
/// In units; keeps a text that was given its preferred size from wrapping or shrinking by a rounding error.
constexpr float Slack = 0.1f;

}  // namespace

// The paragraph together with the inputs it was made from, by which `Glyphs` tells whether it is
// still current. Size is not among them, since a paragraph's measures are shares of it.
struct Text::Shaped {
    std::string text;
    bool bold;
    Paragraph paragraph;
};

struct Text::Fitting {
    float size;
    std::vector<Paragraph::Line> lines;
    bool fits;
    /// The glyph that stands for the end of a line that was cut short.
    std::optional<Paragraph::Glyph> ellipsis;
};

// Defined here, where `Shaped` is complete, because the `unique_ptr` to it can't be destroyed with
// a mere declaration.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text);
    fields.Add("fontSize", size);
    fields.Add("minScale", minScale);
    fields.Add("bold", bold);
    fields.Add("wrap", wrap);
    fields.Add("align", align);
    fields.Add("valign", valign);
    fields.Add("shadowColor", shadowColor);
    fields.Add("linkColor", linkColor);
}

void Text::SetLiteral(std::string_view plain) {
    text = Markup::Literal(plain);
    fromOutside = true;
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const StyledCharacter& character : Markup::Parse(text).characters) plain += character.code;
    return EncodeUtf8(plain);
}

// Shapes on first use and again once the text or boldness differs, so setters need not mark
// anything as changed. A new shaping destroys the old paragraph: don't hold the reference across a
// change of text.
const Paragraph& Text::Glyphs() const {
    if (!shaped || shaped->text != text || shaped->bold != bold) {
        shaped = std::make_unique<Shaped>(Shaped{text, bold, Paragraph(text, bold)});
    }
    return shaped->paragraph;
}

// Without a width only line feeds break, so this is the widest line as written. `Break` returns at
// least one line, which the maximum needs.
float Text::PreferredWidth() const {
    return std::ranges::max(Glyphs().Break(), {}, &Paragraph::Line::width).width * size;
}

// Two lines at size 32 take 2 * 1.25 * 32 = 80 units. Empty text is handled first, as `Break`
// would still count one line for it.
float Text::PreferredHeight(float width) const {
    if (text.empty()) return 0;
    return static_cast<float>(Glyphs().Break(wrap ? (width + Slack) / size : INFINITY).size()) * LineHeight * size;
}

// Tries sizes from the full one downwards and returns the first that fits, or else the smallest
// with `fits` false. The loop ends because each try is smaller until it is held at `smallest`.
Text::Fitting Text::Fit(Vector2 room) const {
    const float smallest = std::max(size * minScale, 1.0f);
    for (float tried = size;; tried = std::max(tried * ShrinkStep, smallest)) {
        // The room is converted to shares of the tried size, the paragraph's own measure. A width
        // of 320 at size 32 is a limit of about 10, and at size 16 about 20, so the lines must be
        // broken anew for each try.
        const Vector2 limit = (room + Slack) / tried;
        std::vector<Paragraph::Line> lines = Glyphs().Break(wrap ? limit.x : INFINITY);
        // The air above the first line and below the last may lie outside.
        const bool fits =
            static_cast<float>(lines.size() - 1) * LineHeight + 1 <= limit.y &&
            std::ranges::none_of(lines, [&](auto line) { return line.splitsWord || line.width > limit.x; });
        if (fits || tried <= smallest) {
            Fitting fitting{tried, std::move(lines), fits};
            if (!fits && !wrap && fromOutside) CutShort(fitting, limit);
            return fitting;
        }
    }
}

// Replaces the tail of a single line by an ellipsis. Text with several lines stays as it is, and
// so does a line that is too tall, since removing characters would not lower it.
void Text::CutShort(Fitting& fitting, Vector2 limit) const {
    const std::vector<Paragraph::Glyph>& glyphs = Glyphs().Glyphs();
    // The air above and below the line may lie outside, as in `Fit`.
    if (fitting.lines.size() != 1 || glyphs.empty() || limit.y < 1) return;
    const Font& font = *glyphs.front().font;
    const uint32_t index = font.GlyphOf(U'\u2026');
    // Borrowing the first glyph's character gives the ellipsis that character's colour and link.
    Paragraph::Glyph ellipsis{glyphs.front().character, &font, index, font.Advance(index)};
    Paragraph::Line& line = fitting.lines.front();
    // The ellipsis gets its room first. With a limit of 5, an ellipsis of 1 and advances of 0.6,
    // six glyphs follow for a width of 4.6; a seventh would make 5.2.
    line.width = ellipsis.advance;
    for (line.end = 0; line.end < glyphs.size() && line.width + glyphs[line.end].advance <= limit.x; ++line.end) {
        line.width += glyphs[line.end].advance;
    }
    fitting.ellipsis = ellipsis;
    // `Overflows` therefore reports false for a line that was cut.
    fitting.fits = true;
}

float Text::FittedSize() const {
    return Fit(GetRect().Size()).size;
}

int Text::LineCount() const {
    return static_cast<int>(Fit(GetRect().Size()).lines.size());
}

bool Text::Overflows() const {
    return !text.empty() && !Fit(GetRect().Size()).fits;
}

// Lines cover the glyphs from 0 on without gaps, so `boxes[i]` belongs to `glyphs[i]`; callers
// depend on it. After a cut there are fewer boxes than glyphs, so loops must be bounded by the
// boxes.
std::vector<Rect> Text::Boxes(const Fitting& fitting, const Rect& rect) const {
    const std::vector<Paragraph::Glyph>& glyphs = Glyphs().Glyphs();
    const float lineHeight = LineHeight * fitting.size;
    const float spareHeight = rect.height - lineHeight * static_cast<float>(fitting.lines.size());

    std::vector<Rect> boxes;
    // The order of the enumerators counts: 0, 1 and 2 put none, half or all of the spare room
    // first. With 100 units of height and two lines of 40, `Middle` starts 10 below the top. The
    // pen then drops by a line before its boxes are made, as y points up and a box starts at its
    // bottom.
    Vector2 pen(0, rect.Max().y - spareHeight * static_cast<float>(valign) / 2);
    for (const Paragraph::Line& line : fitting.lines) {
        pen = {rect.x + (rect.width - line.width * fitting.size) * static_cast<float>(align) / 2, pen.y - lineHeight};
        // The spaces at which the line breaks take no room, so that neither a link's underline nor its touch runs on.
        const float end = pen.x + line.width * fitting.size;
        for (size_t index = line.begin; index < line.end; ++index) {
            boxes.push_back({pen.x, pen.y, Clamp(end - pen.x, 0.0f, glyphs[index].advance * fitting.size), lineHeight});
            pen.x += boxes.back().width;
        }
    }
    // Present even for empty text, so the list is never empty; `CaretAt` and `InkRect` rely on
    // that.
    boxes.push_back({pen.x, pen.y, 0, lineHeight});
    return boxes;
}

std::vector<Rect> Text::Boxes() const {
    return Boxes(Fit(GetRect().Size()), GetRect().LocalRect());
}

void Text::Draw(const Painter& painter, const Rect& rect) const {
    if (text.empty() || !painter.Sees(rect)) return;
    const Fitting fitting = Fit(rect.Size());
    const std::vector<Rect> boxes = Boxes(fitting, rect);
    const std::vector<Paragraph::Glyph>& glyphs = Glyphs().Glyphs();

    const auto drawAll = [&](float drop, const auto& colorOf) {
        // The last box is the end's, where an ellipsis goes.
        const size_t shown = boxes.size() - (fitting.ellipsis ? 0 : 1);
        for (size_t index = 0; index < shown; ++index) {
            // Only the last box has no glyph of its own, and it is reached only when there is an
            // ellipsis.
            const Paragraph::Glyph& glyph = index + 1 < boxes.size() ? glyphs[index] : *fitting.ellipsis;
            const Vector2 pen = boxes[index].Min() + Vector2(0, (Baseline - drop) * fitting.size);
            Color color = colorOf(glyph.character);
            color.a *= GetColor().a;
            GlyphAtlas::Shared().Draw(painter, *glyph.font, glyph.index, fitting.size, pen, color);
            if (glyph.character.link < 0) continue;
            // At size 32 the line is 1.92 units thick; at a painter scale of 0.5 the lower bound
            // of 2 takes over.
            const float thickness = std::max(UnderlineWidth * fitting.size, 1 / painter.Scale());
            painter.AddQuad({pen.x, pen.y - UnderlineDrop * fitting.size, boxes[index].width, thickness}, {}, color,
                            {});
        }
    };
    // The shadow of the whole text is drawn before the first character, so it never covers a
    // neighbour.
    if (shadowColor.a > 0) drawAll(ShadowDrop, [this](const StyledCharacter&) { return shadowColor; });
    drawAll(0, [this](const StyledCharacter& character) {
        // A character's own colour wins over the link colour, and that over the graphic's. The
        // alpha is set to 1 here because `drawAll` multiplies it in; an alpha of 0.5 would
        // otherwise end up as 0.25.
        return character.color.value_or(character.link >= 0 && linkColor ? *linkColor : GetColor().WithAlpha(1));
    });
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
    const Vector2 point = GetRect().ScreenToLocal(screenPoint);
    const std::vector<Rect> boxes = Boxes();
    for (size_t index = 0; index + 1 < boxes.size(); ++index) {
        const int link = Glyphs().Glyphs()[index].character.link;
        if (link >= 0 && boxes[index].Contains(point)) return Glyphs().Link(link);
    }
    return std::nullopt;
}

Rect Text::CaretAt(size_t index) const {
    const std::vector<Rect> boxes = Boxes();
    // An index past the last box gives the end of what is shown, which in a cut line is where the
    // ellipsis starts.
    Rect caret = boxes[std::min(index, boxes.size() - 1)];
    caret.width = 0;
    return caret;
}

Rect Text::InkRect() const {
    const std::vector<Rect> boxes = Boxes();
    Vector2 min = boxes.front().Min();
    Vector2 max = boxes.front().Max();
    for (const Rect& box : boxes) {
        min = glm::min(min, box.Min());
        max = glm::max(max, box.Max());
    }
    return Rect::FromCorners(min, max);
}

// Pairs compare by their first part, so the nearest line is chosen before the nearest left edge in
// it. Boxes of a line share the same y exactly, which makes the second part decide. With edges at
// 10 and 20, a touch at 16 gives the second.
size_t Text::CaretNear(Vector2 screenPoint) const {
    const Vector2 point = GetRect().ScreenToLocal(screenPoint);
    const std::vector<Rect> boxes = Boxes();
    const auto lineThenPlace = [point](const Rect& box) {
        return std::pair(std::abs(box.Center().y - point.y), std::abs(box.x - point.x));
    };
    return std::ranges::min_element(boxes, {}, lineThenPlace) - boxes.begin();
}

}  // namespace Vorlen::inline Engine
