/*
 * Edits a string of code points at a caret and mirrors it in a label. While focused, `OnUpdate`
 * feeds the frame's keystrokes to `Insert` and `Press`, and `Announce` then refreshes the label
 * and reports a change. `characters` is the text itself; the label is only written from it.
 * `caretIndex` must stay between 0 and its length, or inserting and erasing would throw.
 */
#include "engine/canvas/Widgets/InputField.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Events/EventSystem.h"
#include "engine/input/Input.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(InputField);

namespace {

constexpr float BlinkSeconds = 1;

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("label", label);
    fields.Add("placeholder", placeholder);
    fields.Add("caret", caret);
    fields.Add("characterLimit", characterLimit);
    fields.Add("multiline", multiline);
}

std::string InputField::GetText() const {
    return EncodeUtf8(characters);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(characters, {});
    caretIndex = 0;
    // Going through `Insert` applies the limit and the filter for control characters, and leaves
    // the caret at the end.
    Insert(DecodeUtf8(text));
    Announce(before);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    SetText(GetText());
}

bool InputField::IsFocused() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->Selected() == &GetObject() && IsActiveAndEnabled() && IsInteractable();
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    // The label's caret places count characters as this field does, since it is given the text as
    // a literal.
    caretIndex = std::min(label->CaretNear(pointer.position), characters.size());
}

void InputField::OnUpdate() {
    SetKeyboard(IsFocused());
    if (hasKeyboard) {
        // Taken before the loop, so several keystrokes in a frame raise at most one event.
        const std::u32string before = characters;
        for (const Keystroke& keystroke : Input::Current().Keystrokes()) {
            if (const Key* key = std::get_if<Key>(&keystroke)) {
                Press(*key);
            } else {
                Insert(DecodeUtf8(std::get<std::string>(keystroke)));
            }
        }
        Announce(before);
    } else {
        Show();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetKeyboard(false);
}

// A field that neither had nor wants the keyboard stays silent, so it can't take it from another.
// One that loses it says so once.
void InputField::SetKeyboard(bool wanted) {
    // A field that has the keyboard asks in every frame, since the one that lost it may give it up later in the frame.
    if (std::exchange(hasKeyboard, wanted) || wanted) Input::Current().SetWantsText(wanted);
}

void InputField::Insert(std::u32string_view typed) {
    for (const char32_t code : typed) {
        // With a limit of 5, typing "xyz" after the "a" of "abc" gives "axybc"; the rest is
        // dropped.
        if (characterLimit > 0 && std::ssize(characters) >= characterLimit) return;
        const bool control = code < ' ' || code == 0x7F;
        if (!control || (code == '\n' && multiline)) characters.insert(caretIndex++, 1, code);
    }
}

void InputField::Press(Key key) {
    if (key == Key::Enter) Insert(U"\n");
    if (key == Key::Backspace && caretIndex > 0) characters.erase(--caretIndex, 1);
    // At the end of the text this erases nothing, as a start equal to the length is allowed.
    if (key == Key::Delete) characters.erase(caretIndex, 1);
    if (key == Key::Left && caretIndex > 0) --caretIndex;
    if (key == Key::Right && caretIndex < characters.size()) ++caretIndex;
    if (key == Key::Home) caretIndex = 0;
    if (key == Key::End) caretIndex = characters.size();
}

void InputField::Announce(const std::u32string& before) {
    // Comes before the event, so listeners find the label up to date, and runs without a change
    // too, since the caret blinks.
    Show();
    if (characters != before) OnValueChanged.Raise(GetText());
}

void InputField::Show() {
    label->SetLiteral(GetText());
    if (placeholder) placeholder->SetActive(characters.empty() && !hasKeyboard);
    if (!caret) return;

    caret->GetObject().SetActive(hasKeyboard && std::fmod(Time::Unscaled(), BlinkSeconds) < BlinkSeconds / 2);
    if (!hasKeyboard) return;
    // Needs the label's new text, so `SetLiteral` has to come first.
    const Rect place = label->CaretAt(caretIndex);
    caret->SetHeight(place.height);
    caret->GetObject().SetPosition(label->GetObject().TransformPoint(Vector3(place.Center(), 0)));
}

}  // namespace Vorlen::inline Engine
