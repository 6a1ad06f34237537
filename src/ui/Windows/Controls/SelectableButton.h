#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Helpers/ButtonListener.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// One of several choices, which shows whether it is the chosen one.
class SelectableButton : public ElementBase {
public:
    void Describe(Fields& fields) override;

    const std::string& ButtonId() const { return buttonId; }

    /// `onPress` is given the id.
    void Initialize(std::string id, std::function<void(const std::string&)> onPress);
    void SetSelected(bool selected);
    /// Whether it can be pressed; the component itself stays enabled.
    void SetEnabled(bool usable) { button->SetInteractable(usable); }
    void Clear() override { buttonListener.Clear(); }

private:
    Handle<Button> button;
    Handle<SceneObject> selectedRoot;
    Handle<SceneObject> unselectedRoot;

    std::string buttonId;
    ButtonListener buttonListener;
};

/// A choice that is a picture.
class SelectableButtonWithImage final : public SelectableButton {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::shared_ptr<const Sprite> sprite, std::string id,
                    std::function<void(const std::string&)> onPress);

private:
    Handle<Image> image;
};

}  // namespace Vorlen::UI
