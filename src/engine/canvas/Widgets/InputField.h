#pragma once

#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Selectable.h"

namespace Vorlen::inline Engine {

enum class Key;

/// Text that the player types once it is tapped. Nothing in it is markup.
class InputField final : public Selectable {
public:
    Event<std::string> OnValueChanged;

    void Describe(Fields& fields) override;

    std::string GetText() const;
    /// What is over the limit is cut off.
    void SetText(std::string_view text);

    /// In characters; 0 is no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);

    /// It stays selected while pointer events are switched off, but takes no keys.
    bool IsFocused() const;

    void OnPointerDown(const PointerEventData& pointer) override;

private:
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;

    void Insert(std::u32string_view typed);
    void Press(Key key);
    void Show();
    void Announce(const std::u32string& before);
    void SetKeyboard(bool wanted);

    Handle<Text> label;
    Handle<SceneObject> placeholder;
    Handle<RectTransform> caret;
    int characterLimit = 0;
    bool multiline = false;

    std::u32string characters;
    size_t caretIndex = 0;
    bool hasKeyboard = false;
};

}  // namespace Vorlen::inline Engine
