/*
 * Plays fingers, wheel and keys into a canvas and checks which objects hear of them, and in what
 * order. The driver gives the input, a Recorder or a click counter on the target notes what
 * arrives, and the tests compare the notes. The counter adds up over a whole test, so an unchanged
 * number proves that nothing new was clicked. Recorder notes are emptied by each Take.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/InputField.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "engine/canvas/Widgets/Slider.h"
#include "engine/canvas/Widgets/Toggle.h"
#include "engine/canvas/support/CanvasTest.h"

namespace Vorlen::Testing {

namespace {

using testing::ElementsAre;

// Handles presses, clicks and drags at once and writes a word for each, so that one string shows
// their order. A press that was canceled ends in "lost" instead of "up".
struct Recorder final : Component, IPressHandler, IClickHandler, IPointerDragHandler {
    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    void OnPointerUp(const PointerEventData& pointer) override { heard += pointer.canceled ? "lost " : "up "; }
    void OnPointerClick(const PointerEventData&) override { heard += "click "; }
    void OnBeginDrag(const PointerEventData&) override { heard += "begin "; }
    void OnDrag(const PointerEventData&) override { heard += "drag "; }
    void OnEndDrag(const PointerEventData&) override { heard += "end "; }

    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

class PointerTest : public CanvasTest {
protected:
    // Names what lies under the point, in the order of the raycast, with the kinds of input each
    // hit handles.
    static std::vector<std::string> HitsAt(Vector2 point) {
        std::vector<std::string> names;
        for (const CanvasHit& hit : Canvas::RaycastAll(point)) {
            names.push_back(hit.object->Name() + (hit.handlesClick ? " click" : "") + (hit.handlesDrag ? " drag" : ""));
        }
        return names;
    }

    void CountClicksOf(std::string_view path) {
        driver.Get<Button>(path).OnClick.Add(this, [this] { ++clicks; });
    }

    // The window is 400 high and its two buttons 1400 together, so there is something to scroll,
    // and a drag that starts on a button competes with its click.
    ScrollRect& ShowList() {
        return *Show(R"({"name": "List", "components": {"RectTransform": {"left": 0, "bottom": 0, "size": 400},
                "RectMask": {}, "ScrollRect": {"content": "Content"}}, "children": [
            {"name": "Content", "components": {"RectTransform": {"top": 0}, "Column": {}}, "children": [
                {"name": "First", "components": {"RectTransform": {"height": 1200}, "Button": {}}},
                {"name": "Last", "components": {"RectTransform": {"height": 200}, "Button": {}}}]}]})")
                    .GetComponent<ScrollRect>();
    }

    int clicks = 0;
};

TEST_F(PointerTest, HitsComeFrontToBackAndRespectGroupsAndMasks) {
    ShowList();
    Show(R"({"name": "Group", "components": {"CanvasGroup": {"alpha": 0}}, "children": [
        {"name": "Clear", "components": {"Panel": {"color": "#00000000"}}},
        {"name": "Words", "components": {"Text": {"text": "over all"}}}]})");
    // Clear is hit although both its colour and its group are fully transparent. Words is not, as
    // text alone does not catch the pointer.
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Clear", "First click", "List drag"));
    driver.Get<CanvasGroup>("Group").SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre("First click", "List drag"));
    // First reaches down to this point, but the mask ends at 0.
    EXPECT_THAT(HitsAt({100, -100}), ElementsAre());
}

TEST_F(PointerTest, EventsBubbleToTheNearestHandlerInOrder) {
    SceneObject& card = Show(R"({"name": "Card", "components": {"RectTransform": {"size": 200}, "Button": {}},
        "children": [{"name": "Face", "components": {"Panel": {}}}]})");
    Recorder& recorder = *card.AddComponent<Recorder>();
    CountClicksOf("Card");

    driver.Tap("Face");
    EXPECT_EQ(recorder.Take(), "down up click ");
    // The card spans 860 to 1060, so the finger is lifted outside it, and neither the recorder nor
    // the button gets a click.
    driver.Drag({960, 540}, {1300, 540}, 2);
    EXPECT_EQ(recorder.Take(), "down begin drag drag up end ");
    EXPECT_EQ(clicks, 1);

    driver.Get<Button>("Card").SetInteractable(false);
    driver.TapAt({960, 540});
    // Turning the button off silences the button alone: the event still reaches the other handler
    // on the same object. A group on the canvas, below, turns off the buttons under it in the same
    // way.
    EXPECT_EQ(recorder.Take(), "down up click ");
    driver.Get<Button>("Card").SetInteractable(true);
    canvas.AddComponent<CanvasGroup>()->SetInteractable(false);
    driver.TapAt({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, NothingIsHeardWhileEventsAreOffAndAPressLostMeanwhileIsNoClick) {
    Recorder& recorder = *Show(R"({"name": "Pad"})").AddComponent<Recorder>();
    driver.FingerDown({10, 10});
    // The finger goes up while nobody listens. When events return, the press that was heard still
    // has to be closed, and it is closed as canceled, without a click.
    events.SetActive(false);
    driver.FingerUp();
    driver.TapAt({10, 10});
    RunFrame();
    EXPECT_EQ(recorder.Take(), "down ");
    events.SetActive(true);
    RunFrame();
    EXPECT_EQ(recorder.Take(), "lost ");
}

TEST_F(PointerTest, AListFollowsTheFingerGlidesOnAndSpringsBack) {
    ScrollRect& list = ShowList();
    CountClicksOf("First");
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    // The finger stays on First all the way, yet the list has taken the drag, so it is no click.
    driver.Drag({100, 100}, {100, 300});
    EXPECT_EQ(clicks, 0);
    RunFor(3);
    // The finger accounts for 200, the rest is the glide after release.
    EXPECT_GT(list.Content().AnchoredPosition().y, 300);

    list.SetVerticalNormalizedPosition(1);
    driver.FingerDown({100, 350});
    driver.FingerTo({100, 50}, 10);
    // Pulled 300 beyond its top, the list gives way by a part of that, and on release it returns
    // to exactly 0.
    EXPECT_THAT(list.Content().AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-160)));
    driver.FingerUp();
    RunFor(1);
    EXPECT_EQ(list.Content().AnchoredPosition().y, 0);

    Input::Current().TurnWheel({100, 100}, -100);
    RunFrames(2);
    EXPECT_EQ(list.NormalizedPosition().y, 0);
    EXPECT_TRUE(Input::Current().Touches().empty());

    list.SetVerticalNormalizedPosition(1);
    CountClicksOf("Last");
    // First alone is taller than the window, so at the top Last is hidden by the mask. The tap
    // can't reach it unless the driver scrolls it into view.
    driver.Tap("Last");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TogglesAndSlidersNotifyOfChangesUnlessToldNotTo) {
    Show(R"({"children": [
        {"name": "Toggle", "components": {"RectTransform": {"top": 0, "size": 50}, "Toggle": {"checkmark": "Mark"}},
         "children": [{"name": "Mark"}]},
        {"name": "Slider", "components": {"RectTransform": {"left": 0, "bottom": 0, "size": [400, 50]}, "Panel": {},
            "Slider": {"maxValue": 4, "wholeNumbers": true, "fill": ".", "handle": "Knob"}},
         "children": [{"name": "Knob", "components": {"RectTransform": {"size": 20}}}]}]})");
    std::vector<float> heard;
    auto& toggle = driver.Get<Toggle>("Toggle");
    auto& slider = driver.Get<Slider>("Slider");
    toggle.OnValueChanged.Add(this, [&](bool on) { heard.push_back(on); });
    slider.OnValueChanged.Add(this, [&](float value) { heard.push_back(value); });

    // Mark can't be found while the toggle is off, since the toggle shows and hides it.
    EXPECT_FALSE(Driver::TryFind("Mark"));
    driver.Tap("Toggle");
    EXPECT_TRUE(Driver::TryFind("Mark"));
    toggle.SetIsOnWithoutNotify(false);
    // It is off already, so there is no change to notify of.
    toggle.SetIsOn(false);
    // Pressing at 190 of 400 gives 1.9, rounded to 2, and 900 is held at the maximum of 4. Both
    // are heard, the 3 set below is not, and NaN counts as 0.
    driver.Drag({190, 25}, {900, 25}, 1);
    slider.SetValueWithoutNotify(3);
    EXPECT_EQ(slider.Fill().FillAmount(), 0.75f);
    EXPECT_EQ(ScreenRectOf("Knob").Center().x, 300);
    slider.SetValue(NAN);
    EXPECT_THAT(heard, ElementsAre(1, 2, 4, 0));
}

TEST_F(PointerTest, AnInputFieldCountsCharactersAndTakesKeysOnlyWhileFocused) {
    Show(R"({"name": "Field", "components": {"RectTransform": {"size": [600, 60]}, "Text": {},
        "InputField": {"label": ".", "characterLimit": 6}}})");
    auto& field = driver.Get<InputField>("Field");
    driver.Type("Field", "<b>\nяюэы");
    // The line break is dropped, and the limit of 6 counts characters, not bytes: three for the
    // tag and three Cyrillic letters. The tag is shown as typed.
    EXPECT_EQ(field.GetText(), "<b>яюэ");
    EXPECT_EQ(driver.TextOf("Field"), "<b>яюэ");
    EXPECT_TRUE(Input::Current().WantsText());

    // Left and Backspace take out the letter before the last one, then Home and Delete the first
    // character.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) driver.Press(key);
    EXPECT_EQ(field.GetText(), "b>яэ");

    // This is outside the centred field, so the focus goes, and the Delete that follows must
    // change nothing.
    driver.TapAt({5, 5});
    driver.Press(Key::Delete);
    EXPECT_EQ(field.GetText(), "b>яэ");
    EXPECT_FALSE(Input::Current().WantsText());
}

}  // namespace

}  // namespace Vorlen::Testing
