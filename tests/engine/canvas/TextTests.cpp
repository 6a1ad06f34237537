/*
 * Checks what a text shows for given markup, how it is cut, shrunk and wrapped, and where its
 * links can be touched. Most tests change the one label of the fixture and read the result
 * straight away. SetText reads markup, while Markup::Literal and SetLiteral make text show exactly
 * as it stands.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/canvas/Text/Markup.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/support/CanvasTest.h"

namespace Vorlen::Testing {

namespace {

class TextTest : public CanvasTest {
protected:
    // The height of 40 holds one line at size 32, so longer texts have to shrink or overflow.
    Text& text = *Show(R"({"name": "Label", "components": {
        "RectTransform": {"left": 0, "bottom": 0, "size": [400, 40]}, "Text": {"fontSize": 32}}})")
                      .GetComponent<Text>();
};

TEST_F(TextTest, TagsStyleTheTextAndAnythingElseShowsAsItStands) {
    // Tags may close out of order, and the last closing tag, which has nothing to close,
    // disappears. Four characters remain, and a character's link is an index into links, or -1 for
    // none.
    const StyledText styled = Markup::Parse("<b>я<color=#ff0000>b</b></color><link=\"id\">c</link></color>d");
    ASSERT_EQ(styled.characters.size(), 4);
    EXPECT_TRUE(styled.characters[0].bold && styled.characters[1].bold && !styled.characters[2].bold);
    EXPECT_EQ(styled.characters[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(styled.characters[2].color, std::nullopt);
    EXPECT_EQ(styled.links.at(styled.characters[2].link), "id");
    EXPECT_EQ(styled.characters[3].link, -1);

    // What is not a known and well-formed tag stays visible.
    for (const char* plain : {"1 < 2 > 0", "<", "<>", "<color=red>x", "<i>é</i>"}) {
        text.SetText(plain);
        EXPECT_EQ(text.PlainText(), plain);
    }
    for (const char* outside : {"<b>Boss</b>", "<lt>", "<link=x>y", "<<b>>"}) {
        // The bold tags around it show that markup works here, so it is Literal that keeps the
        // inner tags as text.
        text.SetText("<b>" + Markup::Literal(outside) + "</b>");
        EXPECT_EQ(text.PlainText(), outside);
    }
}

TEST_F(TextTest, ALongTextShowsAScreenfulAndAnEllipsis) {
    const size_t most = Markup::MaxCharacters;
    const std::string ellipsis = "\u2026";
    // Exactly the limit is shown without an ellipsis, and tags don't count towards it. A literal <
    // counts as one character, however it is escaped.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(most, 'a'), std::string(most, 'a')},
        {"<b>" + std::string(most, 'a') + "</b>", std::string(most, 'a')},
        {std::string(4'000'000, 'a'), std::string(most, 'a') + ellipsis},
        {std::string(100'000, '<'), std::string(most, '<') + ellipsis},
        {Markup::Literal(std::string(100'000, '<')), std::string(most, '<') + ellipsis},
    };
    for (const auto& [shown, read] : cases) {
        text.SetText(shown);
        EXPECT_EQ(text.PlainText(), read) << shown.substr(0, 20);
    }
    std::string cyrillic;
    for (size_t count = 0; count < 2 * most; ++count) cyrillic += "я";
    text.SetText(cyrillic);
    // Each of these letters takes two bytes, so the cut falls after most * 2 bytes.
    EXPECT_EQ(text.PlainText(), cyrillic.substr(0, most * 2) + ellipsis);
    text.SetText(std::string(100'000, '\x80'));
    // Each stray byte becomes one character, and the ellipsis is one more.
    EXPECT_EQ(DecodeUtf8(text.PlainText()).size(), most + 1);
}

TEST_F(TextTest, OnOneLineANameFromOutsideEndsInAnEllipsisAndTheGamesOwnTextOverflows) {
    Text& line = *Show(R"({"name": "Line", "components": {
        "RectTransform": {"left": 0, "bottom": 0, "size": [200, 40]}, "Text": {"fontSize": 32, "wrap": false}}})")
                      .GetComponent<Text>();
    const std::string name = "Ashgrove the Tall, Keeper of the Western Marches";
    line.SetLiteral(name);
    EXPECT_FALSE(line.Overflows());
    // The end of the name has to lie within the width of 200, as the ellipsis stands for what was
    // cut.
    EXPECT_LT(line.CaretAt(name.size()).x, 200);
    line.SetText(name);
    EXPECT_TRUE(line.Overflows());
}

TEST_F(TextTest, ItShrinksBeforeItSplitsAWordOrOverflows) {
    text.SetText("Short");
    EXPECT_EQ(text.FittedSize(), 32);

    text.SetText("Averyveryverylongwordwithoutanyspace");
    EXPECT_LT(text.FittedSize(), 32);
    EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty());

    text.SetText(std::string(300, 'W'));
    // Shrinking stops at half the font size. What still doesn't fit then is reported as one fault.
    EXPECT_EQ(text.FittedSize(), 16);
    EXPECT_THAT(Driver::TextFaults(), testing::SizeIs(1));

    text.GetRect().SetHeight(400);
    text.SetText("one\n\ntwo words that need another line\n");
    // These are "one", the empty line, the long sentence on two lines, and the empty line after
    // the last break.
    EXPECT_EQ(text.LineCount(), 5);
}

TEST_F(TextTest, ALinkIsFoundOnlyUnderItsOwnCharacters) {
    text.SetText("See <link=terms>the terms</link> now");
    // Indices count shown characters, not markup: 4 is the first letter of "the terms" and 12 its
    // last. The caret stands at a character's left edge, and 3 pixels more lead into the
    // character.
    const auto under = [&](size_t index) {
        return text.GetRect().ScreenRect().Min() + text.CaretAt(index).Center() + Vector2(3, 0);
    };
    EXPECT_EQ(text.LinkAt(under(2)), std::nullopt);
    EXPECT_EQ(text.LinkAt(under(4)), "terms");
    EXPECT_EQ(text.LinkAt(under(12)), "terms");
    EXPECT_EQ(text.LinkAt(under(14)), std::nullopt);
    EXPECT_EQ(text.LinkAt(under(4) + Vector2(0, 40)), std::nullopt);

    // Nor, nor its underline, in the space at which it breaks.
    text.GetRect().SetSize({200, 100});
    text.SetText("<link=terms>Terms of Service</link>");
    ASSERT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.LinkAt(under(7)), "terms");
    // Index 8 is the space after "of", where the line breaks. The ink check below holds the
    // underline to the same end.
    EXPECT_EQ(text.LinkAt(under(8)), std::nullopt);
    EXPECT_LT(text.InkRect().Max().x, text.CaretAt(8).x + 1);
}

TEST_F(TextTest, AnUnknownIconIsRefused) {
    // The name is checked while the template is read, before an object is made from it.
    EXPECT_NO_THROW(ReadTemplate(R"({"components": {"Image": {"icon": "sword"}}})"));
    EXPECT_THROW(ReadTemplate(R"({"components": {"Image": {"icon": "no-such-thing"}}})"), JsonError);
}

}  // namespace

}  // namespace Vorlen::Testing
