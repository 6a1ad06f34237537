#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Curve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Shop/ShopLotView.h"

namespace Vorlen::UI {

/// Shows an offer once more, over the shop, before it is bought. It takes no request while it comes or goes.
class ShopLotConfirmation final : public ElementBase {
public:
    Event<LinkToShopLot> OnBuyClick;

    void Describe(Fields& fields) override;

    void Show(const LinkToShopLot& lot);
    void Hide();
    /// From the moment it is asked to show until it has gone.
    bool IsShown() const { return GetObject().ActiveSelf(); }

private:
    void OnCreate() override;

    void Confirm(const LinkToShopLot& lot);
    Routine Appear();
    Routine Disappear();

    Handle<ShopLotView> lotView;
    std::vector<Handle<Button>> closeButtons;
    float animationDuration = 0;
    Curve showCurve;  ///< From 0 to 1.
    Curve hideCurve;  ///< From 1 to 0.
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> animatedTransform;

    RoutineHandle animating;
};

}  // namespace Vorlen::UI
