#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// A button that shows one set of objects while it can be pressed, and another while it can't.
class ButtonWithStates final : public Component {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;

    void SetState(bool usable);

private:
    void OnCreate() override;

    Handle<Button> button;
    std::vector<Handle<SceneObject>> elementsForDisabledState;
    std::vector<Handle<SceneObject>> elementsForEnabledState;
};

}  // namespace Vorlen::UI
