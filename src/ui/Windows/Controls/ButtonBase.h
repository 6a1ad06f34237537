#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Helpers/ButtonListener.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A button with one press handler, and optionally a text, a price and a badge.
class ButtonBase final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    /// Replaces the handler before.
    void Initialize(std::function<void()> onPress) { buttonListener.Set(*button, std::move(onPress)); }
    void Initialize(std::function<void()> onPress, std::string_view textKey, const auto&... parameters) {
        Initialize(std::move(onPress));
        if (buttonText) InitializeText(textKey, parameters...);
    }

    void InitializeText(std::string_view textKey, const auto&... args) {
        if (buttonText) return buttonText->SetText(Localized(textKey, args...));
        Log::Error("Button text is null, can't set text for key {0} for button {1}", textKey, GetObject().Name());
    }
    void InitializeWithLocalizedText(const std::string& text);

    /// Whether it can be pressed; the component itself stays enabled.
    void SetEnabled(bool usable);
    void HideResourceCounter();
    void SetNotificationIcon(bool visible);
    void Clear() override;

private:
    void OnCreate() override { HideResourceCounter(); }

    Handle<Button> button;
    Handle<Text> buttonText;
    Color textColorEnabled;
    Color textColorDisabled;
    Handle<SceneObject> resourceIndicatorRoot;
    Handle<Image> resourceIcon;
    Handle<SceneObject> notificationIcon;

    ButtonListener buttonListener;
};

}  // namespace Vorlen::UI
