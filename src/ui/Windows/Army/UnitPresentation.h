#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Army/PreviewDrag.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

class UnitInfoPanelDesc;

struct UnitPresentationInitData {
    std::function<void()> onPresentationFinish;
    LinkToUnit unit;
};

/// Celebrates a new unit or tier: first the model alone, then what there is to know about it.
class UnitPresentation final : public BaseWindowWith<UnitPresentationInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnHiding() override;

    Routine Present();

    Handle<Button> backButton;
    Handle<UnitInfoPanelDesc> unitInfo;
    Handle<CanvasGroup> elementsGroup;
    PreviewDrag previewDrag;
    float fadeInTime = 0.5f;
    float showElementsDelay = 1;
    Handle<Text> unitNameText;
    Handle<Text> titleText;

    Handle<IUnitPreviewSlot> unitSlot;
};

}  // namespace Vorlen::UI
