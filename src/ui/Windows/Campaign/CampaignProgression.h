/*
 * Declares a window that animates the step between campaigns and closes on a timer. The described
 * fields set its pace and layout, while the slider's ends are worked out on each showing.
 */
#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "engine/canvas/Widgets/Slider.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Campaign/CampaignPlanet.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// Leads from the campaign that was won to the next, and then closes by itself.
class CampaignProgression final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    struct PlanetParam {
        // Counted in places along the campaign list: 0 is the current campaign, -1 the one before
        // it.
        int32_t offsetFromCurrent = 0;
        CampaignPlanet::State state{};

        void Describe(Fields& fields);
    };

    void OnShowing() override;
    // Left empty, so the key does not cut the animation short.
    void HandleEscapeButton() override {}

    void ShowPlanets();
    void ShowSeries();
    void UpdateAnimation(float time);

    float secondsToShowWindow = 3;
    Handle<ElementSet> planetSequence;
    std::vector<PlanetParam> planetParams;
    Curve timeToProgress;
    Handle<ScrollRect> scrollRect;
    Vector2 scrollFrom;
    Vector2 scrollTo;
    Handle<Slider> mainSlider;
    Handle<ElementSet> mainProgressSequence;

    // Set by ShowSeries and read by each UpdateAnimation.
    float mainSliderFrom = 0;
    float mainSliderTo = 0;
};

}  // namespace Vorlen::UI
