/*
 * Listens to the slider on the same object and passes its normalized value on to a colour ramp and
 * a threshold check. Without a slider it does nothing.
 */
#include "ui/Helpers/ProgressBarExtender.h"

#include "engine/canvas/Widgets/Slider.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ProgressBarExtender);

void ProgressBarExtender::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("colorRamp", colorRamp);
    fields.Add("elementsToApplyColor", elementsToApplyColor);
    fields.Add("additionalElementsThresholdNormalized", additionalElementsThresholdNormalized);
    fields.Add("additionalElementsToEnable", additionalElementsToEnable);
}

void ProgressBarExtender::OnCreate() {
    auto* slider = GetComponent<Slider>();
    if (!slider) return;
    slider->OnValueChanged.Add(this, [this, slider] { ValueChanged(slider->NormalizedValue()); });
    // The handler waits for a change, so the starting value has to be applied by hand.
    ValueChanged(slider->NormalizedValue());
}

void ProgressBarExtender::ValueChanged(float share) {
    for (const auto& element : elementsToApplyColor) element->SetColor(colorRamp.Evaluate(share));
    for (const auto& element : additionalElementsToEnable) {
        // The margin lets a share just below the threshold count: with a threshold of 0.5, 0.4995
        // is already enough.
        element->SetActive(share + 0.001f >= additionalElementsThresholdNormalized);
    }
}

}  // namespace Vorlen::UI
