#pragma once

#include "engine/canvas/Graphics/Graphic.h"
#include "engine/canvas/Layout/Layout.h"

namespace Vorlen::inline Engine {

class Paragraph;

VORLEN_ENUM(TextAlign, uint8_t, Left, Center, Right);
VORLEN_ENUM(VerticalAlign, uint8_t, Top, Middle, Bottom);

/// UTF-8 text with `Markup`. It wraps, and shrinks until it fits its rectangle.
class Text : public Graphic, public ILayoutContent {
public:
    Text();
    ~Text() override;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string markup) {
        text = std::move(markup);
        fromOutside = false;
    }
    /// For text from outside, in which nothing is a tag. On one line, what is too long for it ends in an ellipsis.
    void SetLiteral(std::string_view plain);
    /// What the player reads: the text without its tags.
    std::string PlainText() const;

    /// The size that it is drawn at.
    float FittedSize() const;
    int LineCount() const;
    /// Whether it runs over its rectangle even at its smallest size.
    bool Overflows() const;

    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;
    /// A box without width before the character of that index, in the text's own space.
    Rect CaretAt(size_t index) const;
    /// The part of its rectangle that its lines take, in its own space.
    Rect InkRect() const;
    /// The index of the caret place that is nearest to a point of the screen.
    size_t CaretNear(Vector2 screenPoint) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    struct Shaped;
    struct Fitting;

    void Draw(const Painter& painter, const Rect& rect) const override;

    const Paragraph& Glyphs() const;
    Fitting Fit(Vector2 room) const;
    /// A line from outside that is too long even at the smallest size ends, where it fits, in an ellipsis.
    void CutShort(Fitting& fitting, Vector2 limit) const;
    /// The box of each character, and after them an empty one for the end of the text.
    std::vector<Rect> Boxes(const Fitting& fitting, const Rect& rect) const;
    std::vector<Rect> Boxes() const;

    std::string text;
    /// Set by `SetLiteral`. Text of the game's own that does not fit is a fault of its layout, and is left to show.
    bool fromOutside = false;
    float size = 32;
    float minScale = 0.5f;  ///< 1 keeps it from shrinking.
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    VerticalAlign valign = VerticalAlign::Middle;
    Color shadowColor{0, 0, 0, 0};
    std::optional<Color> linkColor;

    mutable std::unique_ptr<Shaped> shaped;
};

}  // namespace Vorlen::inline Engine
