/*
 * Builds small scenes from JSON and compares where their rectangles land on the screen, in whole
 * pixels. Node writes the JSON, the fixture's Show makes objects of it, and EXPECT_AT looks one up
 * by name. Places read as x, y, width and height, from the lower left corner with y upwards. Many
 * expectations follow without a frame in between, so layout has to be right as soon as it is asked
 * for.
 */
#include "engine/canvas/Layout/Layout.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/support/CanvasTest.h"
#include "engine/render/Screen.h"

namespace Vorlen::Testing {

namespace {

using LayoutTest = CanvasTest;

std::string Rounded(Rect rect) {
    return Format("{0} {1} {2} {3}", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                  RoundToInt(rect.height));
}

// The rect and components arguments are the inside of JSON objects, without braces. Several
// children are joined by the caller with commas.
std::string Node(std::string_view name, std::string_view rect, std::string_view components = "",
                 std::string_view children = "") {
    return R"({"name": ")" + std::string(name) + R"(", "components": {"RectTransform": {)" + std::string(rect) + "}" +
           (components.empty() ? "" : ", ") + std::string(components) + R"(}, "children": [)" + std::string(children) +
           "]}";
}

// A macro, so that a failure names the line of the test, and more text can be streamed onto it.
#define EXPECT_AT(name, place) EXPECT_EQ(Rounded(ScreenRectOf(name)), place)

TEST_F(LayoutTest, ContentPlacesARectangleByItsSides) {
    // Without content a rectangle fills its parent. With no side given it is centred: 960 + 10 -
    // 100 is 870. A side measures from its own edge: top 8 with height 64 gives 1080 - 8 - 64 =
    // 1008. The four stretch values are left, top, right and bottom, and a side named as well wins
    // over them.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0 0 1920 1080"},
        {R"("size": [200, 100], "x": 10, "y": -20)", "870 470 200 100"},
        {R"("left": 16, "top": 8, "size": 64)", "16 1008 64 64"},
        {R"("right": 16, "bottom": 8, "size": 64, "width": 100, "pivot": 0.5)", "1804 8 100 64"},
        {R"("top": 0, "height": 120)", "0 960 1920 120"},
        {R"("stretch": [1, 2, 3, 4], "size": 50, "pivot": [0, 1])", "1 4 1916 1074"},
        {R"("stretch": [20, 10], "top": 80)", "20 10 1880 990"},
        {R"("area": [0.5, 0, 1, 0.5], "left": 10, "width": 30)", "970 0 30 540"},
    };
    for (const auto& [rect, place] : cases) {
        SceneObject& shown = Show(Node("Box", rect));
        EXPECT_AT("Box", place) << rect;
        // The next case shows a Box again, and the name must find that one.
        shown.DestroyNow();
    }
}

TEST_F(LayoutTest, TheCanvasIsAtLeastTheReferenceSizeOnAnyScreen) {
    Show(Node("Corner", R"("right": 0, "top": 0, "size": 120)"));
    Screen::SetSize(1024, 768);
    RunFrame();
    // The scale is the smaller of 1024 / 1920 and 768 / 1080, about 0.533, so the canvas grows to
    // 768 / 0.533 = 1440 in height and 120 units become 64 pixels. On the wide screen below, the
    // height decides: 720 / 1080 makes them 80.
    EXPECT_EQ(Rounded(RectTransform::Of(canvas).LocalRect()), "-960 -720 1920 1440");
    EXPECT_AT("Corner", "960 704 64 64");
    Screen::SetSize(1680, 720);
    RunFrame();
    EXPECT_AT("Corner", "1600 640 80 80");
}

TEST_F(LayoutTest, RectanglesAreRightAtOnceEvenWhileInactiveAndSurviveCloningAndMoving) {
    SceneObject& outer =
        Show(Node("Outer", R"("left": 0, "bottom": 0, "size": 400)", "", Node("Inner", R"("stretch": 10)")));
    RectTransform& inner = RectTransform::Of(*outer.Find("Inner"));
    outer.SetActive(false);
    RectTransform::Of(outer).SetWidth(200);
    // No frame has run since the width changed, and the object is inactive, yet the inner width is
    // already 200 - 2 * 10.
    EXPECT_EQ(Rounded(inner.ScreenRect()), "10 10 180 380");
    EXPECT_EQ(Rounded(RectTransform::Of(*outer.Clone(&canvas)->Find("Inner")).ScreenRect()), "10 10 180 380");

    outer.SetPosition({500, 300, 0});
    EXPECT_EQ(Rounded(inner.ScreenRect()), "510 310 180 380");
    RectLayoutUtil::SnapToParent(inner, RectTransform::Of(canvas));
    EXPECT_EQ(Rounded(inner.ScreenRect()), "0 0 1920 1080");
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsInactiveChildren) {
    Show(Node("Row", R"("left": 0, "bottom": 0, "size": [640, 100])", R"("Row": {"spacing": 10, "padding": 10})",
              Node("Fixed", R"("size": [100, 40])") + "," + Node("One", R"("grow": 1)") + "," +
                  Node("Three", R"("grow": 3)") + "," + Node("Free", R"("ignoreLayout": true)")));
    // Of 640, padding takes 20, the two gaps 20 and Fixed 100. The remaining 500 are shared 1 to
    // 3, as 125 and 375. Fixed keeps its height of 40 and is centred in the 80 inside the padding.
    EXPECT_AT("Fixed", "10 30 100 40");
    EXPECT_AT("One", "120 10 125 80");
    EXPECT_AT("Three", "255 10 375 80");
    EXPECT_AT("Free", "0 0 640 100");

    driver.Find("One").SetActive(false);
    Layout::Rebuild(RectTransform::Of(driver.Find("Three")));
    // With One gone there is one gap less, and Three gets all the spare room: 620 - 10 - 100.
    EXPECT_AT("Three", "120 10 510 80");

    RectTransform& dragged = RectTransform::Of(driver.Find("Fixed"));
    // A frame alone must not put a child that was moved by hand back into its row.
    dragged.SetAnchoredPosition(dragged.AnchoredPosition() + Vector2(0, 200));
    RunFrame();
    EXPECT_AT("Fixed", "10 230 100 40");
}

TEST_F(LayoutTest, AColumnGrowsWithTheTextThatWrapsInIt) {
    Show(Node("Column", R"("left": 0, "top": 0, "maxWidth": 300)", R"("Column": {"padding": [20, 10]})",
              Node("Label", "", R"("Text": {"text": "Hi", "fontSize": 32})") + "," + Node("Below", R"("height": 30)")));
    const Text& text = driver.Get<Text>("Label");
    EXPECT_FLOAT_EQ(ScreenRectOf("Column").width, text.PreferredWidth() + 40);
    // Padding 20, the 30 of Below and one text line of 40. With three lines it is 20 + 30 + 120 =
    // 170, while the width stops at maxWidth.
    EXPECT_FLOAT_EQ(ScreenRectOf("Column").height, 90);

    driver.Get<Text>("Label").SetText("Three lines are needed for all these words");
    RunFrame();
    EXPECT_AT("Column", "0 910 300 170");
    EXPECT_AT("Below", "20 920 260 30");
    EXPECT_EQ(text.FittedSize(), 32);
}

TEST_F(LayoutTest, AGridWrapsAndAFitterCovers) {
    Show(Node("Grid", R"("left": 0, "top": 0, "width": 350)", R"("Grid": {"cell": 100, "spacing": 10})",
              Node("Cell", "") + "," + Node("Cell", "") + "," + Node("Cell", "") + "," + Node("Cell", "")));
    // Three cells and two gaps take 320 of 350, and the spare 30 is split, so rows start at 15.
    // The fourth cell wraps, which makes the height 210. The number after # counts from 0.
    EXPECT_AT("Grid", "0 870 350 210");
    EXPECT_AT("Cell#2", "235 980 100 100");
    EXPECT_AT("Cell#3", "15 870 100 100");

    Show(Node("Square", "", R"("AspectRatioFitter": {"ratio": 1})"));
    // Covering takes the larger side, 1920, and centres it: (1080 - 1920) / 2 is -420.
    EXPECT_AT("Square", "0 -420 1920 1920");
}

}  // namespace

}  // namespace Vorlen::Testing
