#pragma once

#include "core/Promises/Deferred.h"
#include "core/Promises/IPromise.h"
#include "engine/base/Curve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A panel that grows in and shrinks away.
class PanelPopUpAnimation final : public ElementBase {
public:
    Event<> OnShown;
    Event<> OnHidden;

    void Describe(Fields& fields) override;

    /// From a show until the next hide.
    bool IsShown() const { return isShown; }
    bool IsAnimating() const { return animating.IsRunning(); }

    /// Each takes over from one that is running, whose promise then stays pending.
    IPromise<> Show() { return Start(true); }
    IPromise<> Hide() { return Start(false); }

private:
    void OnCreate() override;

    IPromise<> Start(bool show);
    Routine Animate(Deferred<> finished);
    void Apply(float share);
    void Finish(const Deferred<>& finished);

    std::vector<Handle<Button>> closeButtons;
    float animationDuration = 0;
    Curve showCurve;  ///< From 0 to 1.
    Curve hideCurve;  ///< From 1 to 0.
    Handle<CanvasGroup> canvasGroup;

    bool isShown = false;
    RoutineHandle animating;
};

}  // namespace Vorlen::UI
