#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// The portrait of one unit in a barrack.
class HudBarrackSlot final : public ElementBase, public IClickHandler {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;
    void SetUp(const LinkToUnit& linkToUnit);
    void OnPointerClick(const PointerEventData&) override { OnClick.Raise(); }

private:
    Handle<Image> unitIconImage;
};

/// A barrack's units in a row that fades in and out.
class HudBarrackSlotSet final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::vector<LinkToUnit>& units);
    void SetVisible(bool visible) { goalAlpha = visible ? 1 : 0; }

private:
    void OnUpdate() override;

    Handle<ElementSet> barrackSlotSet;
    Handle<CanvasGroup> barrackSlotsGroup;
    float alphaChangeSpeed = 2;

    float goalAlpha = 0;
};

}  // namespace Vorlen::UI
