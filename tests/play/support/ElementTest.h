#pragma once

#include "core/Interfaces/IUIManager.h"
#include "engine/scene/Template.h"
#include "play/support/GameTest.h"
#include "ui/Windows/Common/TransitionWindow.h"

namespace Vorlen::Testing {

/// The whole game, with an empty window on top to try elements on.
class ElementTest : public GameTest {
protected:
    void StartOnEmptyWindow() {
        StartGame();
        Services::UIManager().ClearStack().StackingShow<UI::TransitionWindow>();
        Settle();
    }

    /// Puts a template on the window, moved from where it is laid out, and answers its component.
    template <class T>
    T& Place(const std::string& name, Vector2 offset = {}) {
        SceneObject& object = *Resources::Load<Template>("UI/" + name)->Root().Clone(&driver.Find("TransitionWindow"));
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
        return *Handle(object.GetComponent<T>());
    }
};

}  // namespace Vorlen::Testing
