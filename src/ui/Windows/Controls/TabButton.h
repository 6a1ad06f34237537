/*
 * Keeps a tab together with its place in the bar, and reports presses by that place rather than
 * changing its own look.
 */
#pragma once

#include "data/SharedData/NotificationType.h"
#include "engine/base/Color.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Controls/ITab.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// One button of a `TabSelector`.
class TabButton final : public ElementBase {
public:
    // Carries the index from `Init`.
    Event<int> OnClick;

    void Describe(Fields& fields) override;

    // Needs `Init` first, as the pointer is null until then. `TabSelector` finds a button by the
    // address of this object.
    const ITab& Tab() const { return *tab; }

    void Init(int newIndex, std::shared_ptr<const ITab> newTab);
    void SetSelected(bool selected);
    void SetNotification(NotificationType type);
    // The mark stays off while the tab is coming soon, whatever the flag says.
    void SetNotificatorActive(bool active) { notificator->SetActive(active && !tab->IsComingSoon()); }
    void Clear() override { notification.Cancel(); }

private:
    // The colours of one state; `fgColor` is used for both the title and the icon.
    struct Preset {
        Color fgColor;
        Color bgColor;

        void Describe(Fields& fields);
    };

    void OnCreate() override { button->OnClick.Add(this, &TabButton::Click); }
    void Click();

    Preset normalPreset;
    Preset selectedPreset;
    Preset lockedPreset;
    Handle<Image> background;
    Handle<Text> titleText;
    Handle<Image> iconImage;
    Handle<Button> button;
    Handle<SceneObject> notificator;
    // Handed to the tooltip call along with the button's own rectangle.
    Handle<RectTransform> windowRectTransform;

    std::shared_ptr<const ITab> tab;
    int index = 0;
    Subscription notification;
};

}  // namespace Vorlen::UI
