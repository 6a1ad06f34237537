/*
 * Passes a press on together with the button's id, and shows selection by swapping two objects. A
 * press doesn't select by itself: the owner calls `SetSelected`.
 */
#include "ui/Windows/Controls/SelectableButton.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(SelectableButton);
VORLEN_COMPONENT(SelectableButtonWithImage);

void SelectableButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("button", button);
    fields.Required("selectedRoot", selectedRoot);
    fields.Required("unselectedRoot", unselectedRoot);
}

void SelectableButtonWithImage::Describe(Fields& fields) {
    SelectableButton::Describe(fields);
    fields.Required("image", image);
}

void SelectableButton::Initialize(std::string id, std::function<void(const std::string&)> onPress) {
    buttonId = std::move(id);
    // The id is copied into the callback here, so it must be stored first. `onPress` must not be
    // empty, since calling an empty `std::function` throws.
    buttonListener.Set(*button, std::bind_front(std::move(onPress), buttonId));
}

void SelectableButton::SetSelected(bool selected) {
    selectedRoot->SetActive(selected);
    unselectedRoot->SetActive(!selected);
}

void SelectableButtonWithImage::Initialize(std::shared_ptr<const Sprite> sprite, std::string id,
                                           std::function<void(const std::string&)> onPress) {
    // Qualified because this overload hides the base one.
    SelectableButton::Initialize(std::move(id), std::move(onPress));
    image->SetSprite(std::move(sprite));
}

}  // namespace Vorlen::UI
