#pragma once

#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A button that names a replay, and can be shown as selected.
class ReplayButton final : public ElementBase {
public:
    Event<> OnBigButton;

    void Describe(Fields& fields) override;
    void Init(std::string name);
    void SetSelected(bool selected);
    const std::string& ReplayName() const { return replayName; }

private:
    void OnCreate() override;

    Handle<Button> bigButton;
    Handle<Text> buttonTitle1;
    Handle<SceneObject> normalButton;
    Handle<SceneObject> selectedButton;

    std::string replayName;
};

}  // namespace Vorlen::UI
